#include <cstdlib>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "match/anim/ball.h"
#include "match/anim/kicks.h"
#include "match/anim/set_up.h"
#include "match/anim/step.h"
#include "support/other_settings.h"
#include "world/chance.h"

// Thousands of scenes of each kind, one after another, so that each starts from what the last one left.

namespace {

constexpr int scenes_of_each_kind = 1000;
constexpr int steps_after_play = 20;
constexpr int most_steps = 20 * 50 - steps_after_play;

enum Kind { open_play, from_beyond, left_corner, right_corner, penalty, free_kick };

// Any cells that a formation or the engine can give, and some more.
void hand_over_by_chance(Kind kind, int outcome) {
    constexpr int flags[] = {0, 0, scene_corner | scene_left_flag, scene_corner, scene_penalty, scene_free_kick};
    constexpr int attackers[] = {2, 1, 4, 4, 1, 1};
    MQ_anim_flags = flags[kind] | outcome;
    MQ_defenders = kind == free_kick ? 4 + chance(2) : chance(11);
    MQ_attackers = attackers[kind];
    MQ_plain_attackers = chance(11);
    MQ_from_off_pitch_x = kind == from_beyond ? 40 + chance(280) : 0;
    if (kind == free_kick && chance(2) == 1) return;
    for (int slot = first_player_slot; slot < live_slots(); ++slot) set_position(slot, {chance(16), chance(10)});
}

bool ball_is_inside_goal() { return MQ_bally < goal_line_y && MQ_ballx >= left_post_x && MQ_ballx <= right_post_x; }

// Plays the scene, and says what a spectator would have found wrong with it.
std::string find_fault() {
    set_up_scene();
    Point where_play_ended;
    int steps_dead = 0;
    for (int step = 0; steps_dead <= steps_after_play; ++step) {
        if (step > most_steps) return "does not end";
        const Point before = ball_position();
        run_scene(1);
        if (std::abs(MQ_ballx - before.x) > 24 || std::abs(MQ_bally - before.y) > 24) return "the ball jumps";
        if (MQ_frame[ball_slot] < 0) return "the ball has no picture";
        if (ball_is_inside_goal() && scene_has(scene_wide)) return "a wide shot is seen in the net";
        if (MQ_caught && !scene_is_save()) return "the keeper holds a shot that beat him";
        if (MQ_ball_dead && steps_dead++ == 0) where_play_ended = ball_position();
    }
    if (MQ_bevent != MQ_attackers) return "ends before the shot";
    if (ball_is_inside_goal() != scene_has(scene_goal)) return "the ball lies on the wrong side of the line";
    if (scene_is_save()) {
        if (std::abs(where_play_ended.x - goal_centre_x) > 48 || where_play_ended.y != 29) return "is saved by nobody";
        if (keeper_pose != KeeperPose::standing && !MQ_caught) return "the keeper dives for nothing";
    }
    return "";
}

class Scenes : public testing::TestWithParam<std::tuple<Kind, bool>> {};

} // namespace

TEST_P(Scenes, EndByThemselvesWithTheOutcomeThatWasDecided) {
    OtherSettings other;
    other.settings().ball_rebounds = std::get<bool>(GetParam());
    for (int seed = 0; seed < scenes_of_each_kind; ++seed) {
        for (const int outcome : {0, +scene_goal, +scene_wide}) {
            seed_chance(3 * seed + outcome);
            hand_over_by_chance(std::get<Kind>(GetParam()), outcome);
            ASSERT_EQ(find_fault(), "") << "seed " << seed << ", flags " << MQ_anim_flags << ", ball at " << MQ_ballx
                                        << "," << MQ_bally;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OfEveryKind, Scenes,
                         testing::Combine(testing::Values(open_play, from_beyond, left_corner, right_corner, penalty,
                                                          free_kick),
                                          testing::Bool()));

TEST(Rebound, TurnsBackOnlyABallThatIsLeavingThePicture) {
    OtherSettings other;
    const struct {
        bool rebounds;
        int x, speed, speed_after;
    } cases[] = {{true, 289, 100, -70}, {true, 300, -100, -100}, {true, -1, -100, 70},
                 {true, -1, 100, 100},  {true, 288, 100, 100},   {false, 289, 100, 100}};
    for (const auto& each : cases) {
        other.settings().ball_rebounds = each.rebounds;
        MQ_ballx = each.x;
        MQ_ballsx = each.x * ball_scale;
        MQ_balldx = each.speed;
        MqUpdateBall(ball_slot);
        EXPECT_EQ(MQ_balldx, each.speed_after) << each.x << " " << each.speed;
    }
}
