/*
 * Steers the keeper through a scene. Before the shot he shadows the ball. Once the striker's kick
 * has set MQ_keeper_dive, he waits out MQ_dive_delay, and the pose chosen at the end of that wait
 * decides whether he dives or stands. The drawing reads the pose and MQ_caught.
 */
#include "match/anim/keeper.h"

#include <cstdlib>

#include "match/anim/geometry.h"
#include "match/anim/players.h"

namespace {

constexpr int steps_off_line = 4;
constexpr int reach = 8;
constexpr int gathering_frame = 4;

enum DiveFrame { taking_off, in_the_air, at_full_stretch, on_the_ground };

void follow_ball(int slot) {
    // He covers a quarter of the ball's offset from the middle and comes out a little for a
    // distant ball: one at {200, 100} draws him to {170, 33}.
    set_target(slot, {goal_centre_x + (MQ_ballx - goal_centre_x) / 4, goal_line_y + steps_off_line + MQ_bally / 20});
    if (MqPlayerMove(slot, 1)) next_running_frame(slot);
}

void wait_for_shot(int slot) {
    const bool ball_far_off = MQ_bally > MQ_y[slot] + 16;
    // Set to 2 here and lowered to 1 below, the wait cannot run out while the ball is far off. The
    // first step that finds it nearer makes the choice.
    if (ball_far_off) MQ_dive_delay = 2;
    if (MQ_dive_delay == 1 && std::abs(MQ_x[slot] - MQ_divex) > reach) {
        keeper_pose = MQ_x[slot] > MQ_divex ? KeeperPose::diving_left : KeeperPose::diving_right;
        MQ_frame[slot] = taking_off;
    }
    --MQ_dive_delay;
}

void dive(int slot) {
    if (scene_is_save() && MQ_bally < MQ_y[slot] + reach) MQ_caught = true;

    int& frame = MQ_frame[slot];
    // He hangs in mid-dive until the ball has passed his row or is dead.
    const bool hangs_in_the_air = frame == in_the_air && MQ_bally >= MQ_y[slot] && !MQ_ball_dead;
    if (MQ_FRAME_COUNTER % 3 == 0 && frame != on_the_ground && !hangs_in_the_air) ++frame;
    MqPlayerMove(slot, 1);
    MqPlayerMove(slot, 1);
}

void stand_firm(int slot) {
    MqPlayerMove(slot, 1);
    const bool ball_is_level = std::abs(MQ_bally - MQ_y[slot]) < 4;
    MQ_frame[slot] = ball_is_level ? gathering_frame : 0;
}

} // namespace

void MqInitGoalie(int slot) {
    MQ_keeper_dive = false;
    set_position(slot, {goal_centre_x, goal_line_y});
}

void MqUpdateGoalie(int slot) {
    if (!MQ_keeper_dive) {
        follow_ball(slot);
        return;
    }
    set_target(slot, {MQ_divex, MQ_shoty + steps_off_line});
    if (MQ_dive_delay > 0) {
        wait_for_shot(slot);
    } else if (keeper_pose == KeeperPose::standing) {
        stand_firm(slot);
    } else {
        dive(slot);
    }
}
