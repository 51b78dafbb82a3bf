/*
 * Moves the outfield players a step at a time. The set-up gives a runner a target and a countdown
 * of running steps, which the updates spend. Attackers run to their kicking points and then turn
 * to the ball. Defenders run in bursts that chance renews, and those in odd slots take the ball as
 * their target.
 */
#include "match/anim/players.h"

#include "match/anim/geometry.h"
#include "world/chance.h"

namespace {

constexpr int run_steps = 20;

// MqFaceXY gives nothing when the points are one, and the old facing then stays.
Direction towards(int slot, Point point) { return MqFaceXY(position_of(slot), point).value_or(MQ_direction[slot]); }

void face_ball(int slot) { MQ_direction[slot] = MqFaceTheBall(position_of(slot)).value_or(MQ_direction[slot]); }

bool is_chaser(int slot) { return slot % 2 == 1; }

void chase_ball(int slot) {
    if (is_chaser(slot)) set_target(slot, ball_position());
}

bool one_in_ten() { return chance(10) > 8; }

// He sprints from afar, and dawdles over the last few pixels.
bool close_in(int slot) {
    // At a gap of 40 he moves twice, at 20 once, at 10 only if chance allows, and below 8 not at
    // all. The result tells the caller whether to animate him.
    const int gap = distance(position_of(slot), target_of(slot));
    if (gap < 8) return false;
    if (gap < 16) {
        const bool moved = chance(10) > 5 && MqPlayerMove(slot, 1);
        chase_ball(slot);
        return moved;
    }
    if (gap >= 32) MqPlayerMove(slot, 1);
    return MqPlayerMove(slot, 1);
}

void run_defender(int slot) {
    const Point before = position_of(slot);
    const bool moved = close_in(slot);
    // A clash shows only after the move, so the move is made first and then taken back. The
    // countdown runs on even so.
    if (MqAnyoneThere(slot) != 0) {
        set_position(slot, before);
        chase_ball(slot);
    } else if (moved && MQ_FRAME_COUNTER % 2 == 1) {
        next_running_frame(slot);
    }
    --MQ_countdown[slot];
}

// Turning takes him a step.
void run_attacker(int slot) {
    const Direction direction = towards(slot, target_of(slot));
    // One who already faces his way and cannot move has arrived, or has a target out of bounds,
    // and his run ends at once.
    if (direction != MQ_direction[slot] || MqPlayerMove(slot, 1)) {
        next_running_frame(slot);
        --MQ_countdown[slot];
    } else {
        MQ_countdown[slot] = 0;
    }
    MQ_direction[slot] = direction;
}

int scatter(int centre, int rank, int highest) {
    constexpr int lowest = 8;
    constexpr int most_redraws = 20;
    for (int redraws = 0;; ++redraws) {
        const int value = centre + (chance(2 * run_steps) - run_steps) * rank;
        // Rank 0 gives the centre on each draw, so without the limit a centre out of bounds would
        // loop for ever. The last draw is taken even if it is out of bounds.
        if ((value >= lowest && value <= highest) || redraws == most_redraws) return value;
    }
}

} // namespace

void next_running_frame(int slot) { MQ_frame[slot] = MQ_frame[slot] + 1 < running_frames ? MQ_frame[slot] + 1 : 0; }

void MqInitDefender(int slot) {
    constexpr Point axes[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    face_ball(slot);
    // Halving the direction folds the diagonals into the four axes: facing_down_right is 3, which
    // gives axis 1, to the right.
    const Point axis = axes[MQ_direction[slot] / 2];
    const int length = chance(20);
    set_target(slot, {MQ_x[slot] + axis.x * length, MQ_y[slot] + axis.y * length});
    // At a free kick he starts with no steps, and MqUpdateDefender grants none, so he holds his
    // place.
    MQ_countdown[slot] = scene_has(scene_free_kick) ? 0 : run_steps + chance(40);
}

void MqCreateAttacker(int slot) {
    // The attacker who starts off the pitch keeps the position and target he already has.
    if (shoots_from_off_pitch(slot)) return;
    const int rank = slot - MQ_attackers_start;
    MQ_type[slot] = type_attacker;
    // Must come before the scatter, which overwrites the position that is the kicking point.
    set_target(slot, position_of(slot));
    set_position(slot, {scatter(MQ_tox[slot], rank, screen_width), scatter(MQ_toy[slot], rank, stage_bottom)});
    // Later kickers get longer to arrive: rank 2 has 40 steps.
    MQ_countdown[slot] = run_steps * rank;
}

void MqUpdateDefender(int slot) {
    MQ_direction[slot] = towards(slot, target_of(slot));
    // Defenders do not run while a run-up lasts.
    if (MQ_countdown[slot] > 0 && MQ_delay_before_kick == 0) {
        run_defender(slot);
    } else if (!MQ_ball_dead && !scene_has(scene_free_kick) && one_in_ten()) {
        MQ_countdown[slot] += run_steps;
    }
    if (is_chaser(slot) && one_in_ten()) chase_ball(slot);
}

void MqUpdateAttacker(int slot) {
    if (MQ_countdown[slot] > 0) {
        run_attacker(slot);
    } else {
        face_ball(slot);
        MQ_frame[slot] = 0;
    }
    // Comes last, so that the kicking pose replaces the frame chosen above.
    if (slot == MQ_kicker && MQ_kicker_count > 0) {
        --MQ_kicker_count;
        MQ_frame[slot] = kicking_frame;
    }
}

void MqUpdateNormPlayer(int slot) {
    MQ_frame[slot] = standing_frame;
    face_ball(slot);
}
