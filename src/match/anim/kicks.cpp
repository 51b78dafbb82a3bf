/*
 * Plans a scene's passes and shot, then plays them out. MqInitBallEvents goes through the
 * attackers in slot order, the last being the striker, and rehearses each kick to learn its
 * flight. MqUpdateBallEvent counts those flights down and makes the kicks for real. The attackers
 * must stand on their kicking points when the planning starts, since it reads their positions
 * before scattering them.
 */
#include "match/anim/kicks.h"

#include "match/anim/geometry.h"
#include "match/anim/players.h"
#include "world/chance.h"

namespace {

constexpr int kick_lift = 4;
constexpr int kicking_pose_steps = 8;
constexpr int wide_by = 8;

int flight_steps(int length) {
    if (length < 25) return 5;
    if (length < 50) return 10;
    if (length < 100) return 15;
    if (length < 150) return 20;
    return 25;
}

// Open play sets none, and so inherits what is left of a run-up that the player cut short.
void choose_run_up() {
    if (scene_has(scene_penalty) || scene_has(scene_free_kick)) {
        MQ_delay_before_kick = 16 + chance(10);
    } else if (scene_has(scene_corner)) {
        MQ_delay_before_kick = 4 + chance(4);
    }
}

void aim_shot() {
    MQ_shotx = left_post_x + chance(42);
    MQ_shoty = goal_line_y;
    // A wide shot replaces the random aim and passes 8 pixels outside a post, at x 128 or 192.
    if (scene_has(scene_wide)) MQ_shotx = scene_has(scene_left_flag) ? left_post_x - wide_by : right_post_x + wide_by;
    MQ_divex = MQ_shotx;
}

void put_ball(Point point) {
    MQ_ballx = point.x;
    MQ_bally = point.y;
}

void make_kick(const BallEvent& event) {
    const int flight = MqKickBall2(event.target, MQ_keeper_dive);
    MQ_kicker = event.kicker;
    MQ_kicker_count = kicking_pose_steps;
    // Moves on before the flight is stored below, because the flight is the wait for the next
    // kick.
    ++MQ_bevent;
    if (MQ_kicker == MQ_striker) {
        MQ_keeper_dive = true;
    } else {
        // The ball may lie a pixel from where it was planned to, and that can change a flight by five steps.
        MQ_ballevents[MQ_bevent].countdown = flight;
    }
}

} // namespace

void MqInitBallEvents() {
    MQ_caught = false;
    MQ_kicker = MQ_attackers_start;
    MQ_striker = MQ_attackers_start + MQ_attackers - 1;
    choose_run_up();
    aim_shot();

    // Kept here, since the loop moves both the ball and this attacker.
    const Point start = position_of(MQ_kicker);
    int flight = 0;
    for (int kick = 0; kick < MQ_attackers; ++kick) {
        const int kicker = MQ_attackers_start + kick;
        const Point target = kicker == MQ_striker ? Point{MQ_shotx, MQ_shoty} : position_of(kicker + 1);
        // The flight is that of the kick before. It is 0 for the first, which therefore follows
        // the run-up directly.
        MQ_ballevents[kick] = {flight, target, kicker};
        put_ball(position_of(kicker));
        flight = MqKickBall2(target, false);
        // Moves the attacker off his kicking point, so it must follow the last read of that
        // position.
        MqCreateAttacker(kicker);
    }
    // The mark is neither above 0 nor 0, so no kick follows the shot. It takes one of the ten
    // entries, which leaves room for nine attackers.
    MQ_ballevents[MQ_attackers].countdown = BallEvent::end_mark;
    // The last flight rehearsed is the shot's: 19 gives a delay of 9.
    MQ_dive_delay = flight / 2;

    put_ball(start);
    MQ_balldx = MQ_balldy = MQ_balldz = 0;
    MQ_ball_dead = MQ_ball_in_goal = false;
}

void MqUpdateBallEvent() {
    BallEvent& event = MQ_ballevents[MQ_bevent];
    if (MQ_delay_before_kick > 0) {
        --MQ_delay_before_kick;
    } else if (event.countdown > 0) {
        --event.countdown;
    } else if (event.countdown == 0) {
        make_kick(event);
    }
}

// A target 120 pixels straight across takes 20 steps of 240 parts, or 6 pixels, each. Halved, the
// length counts as 60, and the same ground is covered in 15 steps.
int MqKickBall2(Point target, bool halve) {
    const int steps = flight_steps(distance(ball_position(), target) / (halve ? 2 : 1));
    MQ_balldx = (target.x - MQ_ballx) * ball_scale / steps;
    MQ_balldy = (target.y - MQ_bally) * ball_scale / steps;
    MQ_ballz = 0;
    MQ_balldz = kick_lift;
    // The step that finds the countdown at 0 makes the next kick, and so is itself the last step
    // of the flight.
    return steps - 1;
}
