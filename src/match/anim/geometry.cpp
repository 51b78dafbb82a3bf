/*
 * Works out distance, facing and movement for the slots of a scene. Facing compares the two axes
 * and needs no angles. Movement goes by the sign of each axis, so a slot runs diagonally until one
 * axis is level, and then straight.
 */
#include "match/anim/geometry.h"

#include <cstdlib>

namespace {

constexpr int elbow_room = 12;

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

int distance(Point from, Point to) { return std::abs(to.x - from.x) + std::abs(to.y - from.y); }

std::optional<Direction> MqFaceXY(Point from, Point to) {
    if (from == to) return std::nullopt;
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // An axis wins outright when the other is at most half of it: an offset of {20, 10} faces
    // right, but {20, 11} faces down and right.
    if (2 * std::abs(dy) <= std::abs(dx)) return dx > 0 ? facing_right : facing_left;
    if (2 * std::abs(dx) <= std::abs(dy)) return dy > 0 ? facing_down : facing_up;
    if (dx > 0) return dy > 0 ? facing_down_right : facing_up_right;
    return dy > 0 ? facing_down_left : facing_up_left;
}

std::optional<Direction> MqFaceTheBall(Point from) { return MqFaceXY(from, ball_position()); }

std::optional<Direction> MqFaceTheGoal(Point from) {
    constexpr Point back_of_the_goal{goal_centre_x, 8};
    return MqFaceXY(from, back_of_the_goal);
}

bool MqPlayerMove(int slot, int step) {
    const Point target = target_of(slot);
    if (target.y < goal_line_y || target.y > screen_height || target == position_of(slot)) return false;
    // A step above 1 could overshoot the target, so faster movers call this twice with a step of
    // 1.
    MQ_x[slot] += step * sign(target.x - MQ_x[slot]);
    MQ_y[slot] += step * sign(target.y - MQ_y[slot]);
    return true;
}

int MqAnyoneThere(int slot) {
    for (int other = first_player_slot; other < first_player_slot + MQ_defenders + MQ_attackers; ++other) {
        if (other == slot) continue;
        if (std::abs(MQ_x[other] - MQ_x[slot]) < elbow_room && std::abs(MQ_y[other] - MQ_y[slot]) < elbow_room)
            return other;
    }
    // 0 is the keeper's slot, which the search does not cover, so it can mean nobody.
    return 0;
}
