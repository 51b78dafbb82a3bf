/*
 * Plays the match scenes step by step without drawing and checks where players and ball go. A
 * scene starts with hand_over, which passes its kind and the cells of the two sides, then
 * set_up_scene, and run_scene moves it on. Everything is kept in globals that one scene leaves to
 * the next. Slot 3 is the first player, and the second side follows the first. Placing involves
 * chance, so many checks run over a number of seeds or allow a range.
 */
#include <cstdlib>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hand_over.h"
#include "match/anim/geometry.h"
#include "match/anim/kicks.h"
#include "match/anim/set_up.h"
#include "match/anim/step.h"
#include "world/chance.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace {

// Keeps a scene that never gets there from hanging the test; it fails instead.
constexpr int step_limit = 1000;

// Returns how many steps it took, which is 0 if the condition holds already, as it is tested
// before each step.
template <typename Condition>
int run_until(Condition done) {
    int steps = 0;
    for (; !done() && steps < step_limit; ++steps) run_scene(1);
    EXPECT_LT(steps, step_limit);
    return steps;
}

void run_until_dead() {
    run_until([] { return MQ_ball_dead; });
}

void set_up_penalty(int flags, int aim_x) {
    hand_over(scene_penalty | flags, {}, {{0, 0}});
    set_up_scene();
    // Set after the scene, which chooses its own aim. The ball's target, the shot and the keeper's
    // dive must agree, or he would dive for another ball.
    MQ_ballevents[0].target.x = MQ_shotx = MQ_divex = aim_x;
}

} // namespace

// Rows grow downwards. A diagonal is chosen only when the shorter distance is more than half the
// longer: 5 across and 10 up is still up, 6 across is up and right. A point has no direction to
// itself.
TEST(Geometry, FacesTheNearestOfEightWays) {
    const struct {
        Point to;
        std::optional<Direction> facing;
    } cases[] = {{{0, 0}, std::nullopt},       {{5, -10}, facing_up},        {{6, -10}, facing_up_right},
                 {{10, -5}, facing_right},     {{10, 6}, facing_down_right}, {{-5, 10}, facing_down},
                 {{-6, 10}, facing_down_left}, {{-10, 5}, facing_left},      {{-10, -6}, facing_up_left}};
    for (const auto& each : cases) EXPECT_EQ(MqFaceXY({}, each.to), each.facing) << each.to.x << "," << each.to.y;
    EXPECT_EQ(MqFaceTheGoal({20, 24}), facing_right);
}

TEST(Geometry, NobodyRunsForATargetBehindTheGoalLine) {
    set_position(5, {100, 30});
    // Row 24 is the goal line. A target one row behind it is refused, while one on the line is
    // approached by one pixel on each axis.
    set_target(5, {90, 23});
    EXPECT_FALSE(MqPlayerMove(5, 1));
    set_target(5, {90, 24});
    EXPECT_TRUE(MqPlayerMove(5, 1));
    EXPECT_EQ(position_of(5), (Point{99, 29}));
}

// The length is the distance across plus the distance down, so the target is chosen to add up to
// it. The pairs stand on both sides of each limit: 24 takes 5 steps and 25 takes 10. A kick
// returns one less than its steps.
TEST(Kick, FliesTheLongerTheFartherItGoes) {
    const Point length_and_steps[] = {{24, 5}, {25, 10}, {49, 10}, {50, 15}, {99, 15}, {100, 20}, {149, 20}, {150, 25}};
    for (const auto& [length, steps] : length_and_steps) {
        EXPECT_EQ(MqKickBall2({length - 10, 10}, false), steps - 1);
        EXPECT_EQ(MQ_balldy, 10 * ball_scale / steps);
    }
    // The second argument makes the kick faster: the same length of 150 takes 15 steps instead of
    // 25.
    EXPECT_EQ(MqKickBall2({150, 0}, true), 14);
}

TEST(SetUp, PutsEachPlayerInHisCellAndNoneOnAnother) {
    for (int seed = 0; seed < 100; ++seed) {
        seed_chance(seed);
        // Clears the places of the last round, so that they can't push anyone aside in this one.
        MQ_x = MQ_y = {};
        // Three players share a cell and must be moved apart. The last of the side, in slot 7, is
        // given a row far below the stage and must be brought back onto it.
        hand_over(0, {{2, 7}, {8, 3}, {8, 3}, {8, 3}, {8, 20}}, {{12, 5}});
        MqInitTypes();
        MqAdjustPlayers();
        EXPECT_THAT(MQ_x[3], AllOf(Ge(60), Le(67)));
        EXPECT_THAT(MQ_y[3], AllOf(Ge(140), Le(147)));
        EXPECT_LT(MQ_y[7], stage_bottom);
        for (int slot = first_player_slot; slot < live_slots(); ++slot) EXPECT_EQ(MqAnyoneThere(slot), 0);
    }
}

TEST(Penalty, TheTakerRunsUpAndKicksFromTheSpot) {
    for (int seed = 0; seed < 50; ++seed) {
        seed_chance(seed);
        set_up_penalty(scene_goal, 150);
        const int run_up = MQ_y[3] - 72;
        EXPECT_THAT(run_up, AllOf(Ge(16), Le(25)));
        EXPECT_THAT(MQ_x[3], AllOf(Ge(155), Le(164)));

        // The spot is at 160, 72. The taker comes one row nearer with each step and the kick
        // follows on the next, so a run-up of 16 rows takes 17 steps.
        EXPECT_EQ(run_until([] { return MQ_keeper_dive; }), run_up + 1);
        EXPECT_LE(distance(position_of(3), {160, 72}), 2);
        EXPECT_EQ(MQ_frame[3], 3);
        // The kicking frame must not stick once the ball is away.
        run_scene(8);
        EXPECT_EQ(MQ_frame[3], 0);
    }
}

// Column 168 is the last that the keeper reaches without a dive to the right, and 169 makes him
// dive. He dives for a goal or a wide shot as well but must not hold it.
TEST(Keeper, DivesForAShotOutOfReachAndHoldsItUnlessItScores) {
    const struct {
        int flags;
        int aim_x;
        KeeperPose pose;
        bool caught;
    } cases[] = {{0, 140, KeeperPose::diving_left, true},
                 {0, 169, KeeperPose::diving_right, true},
                 {0, 168, KeeperPose::standing, false},
                 {scene_goal, 140, KeeperPose::diving_left, false},
                 {scene_wide, 192, KeeperPose::diving_right, false}};
    for (const auto& each : cases) {
        set_up_penalty(each.flags, each.aim_x);
        run_until_dead();
        // The dive goes on after the ball is dead, and only after these steps has he come down to
        // his last frame.
        run_scene(20);
        EXPECT_EQ(keeper_pose, each.pose) << each.aim_x;
        EXPECT_EQ(MQ_caught, each.caught) << each.aim_x;
        EXPECT_EQ(MQ_frame[keeper_slot] == 3, each.pose != KeeperPose::standing) << "on the ground";
    }
}

TEST(Corner, GoesFromItsFlagThroughAllFourAttackers) {
    for (const int side : {0, +scene_left_flag}) {
        // One defender takes slot 3, so the four attackers are slots 4 to 7, and each must kick
        // once in the order given.
        hand_over(scene_corner | side, {{7, 6}}, {{5, 0}, {7, 0}, {9, 3}, {10, 1}});
        set_up_scene();
        EXPECT_EQ(ball_position(), (Point{side == 0 ? 300 : 20, 24}));

        std::vector<int> kickers;
        for (int kick = 1; kick <= 4; ++kick) {
            run_until([&] { return MQ_bevent == kick; });
            kickers.push_back(MQ_kicker);
            // The keeper may move only for the last kick, which is the shot; the three before it
            // are passes.
            EXPECT_EQ(MQ_keeper_dive, kick == 4);
        }
        EXPECT_THAT(kickers, ElementsAre(4, 5, 6, 7));
    }
}

TEST(FreeKick, TheWallStandsStillWhateverItsSlotsDidBefore) {
    // Leftovers of an earlier scene, which would send the wall running if setting up didn't clear
    // them.
    MQ_countdown.fill(30);
    hand_over(scene_free_kick, {{1, 1}, {3, 1}, {5, 1}, {7, 1}}, {{8, 4}});
    set_up_scene();
    EXPECT_EQ(MQ_bally, 150);
    EXPECT_EQ(MQ_fkwall_y, 112);
    EXPECT_EQ(MQ_fkwall_x, (MQ_ballx - 240) * 3 / 4 + 200);

    run_until_dead();
    // The four stand 16 columns apart from the wall's start, each with a small chance offset,
    // whatever cells were handed over for them.
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(MQ_x[3 + i] - MQ_fkwall_x - 16 * i, AllOf(Ge(0), Le(3)));
        EXPECT_THAT(MQ_y[3 + i], AllOf(Ge(110), Le(113)));
    }
}

TEST(OpenPlay, DefendersInOddSlotsChaseTheBall) {
    hand_over(0, {{1, 7}, {14, 7}}, {{8, 2}});
    set_up_scene();
    // Holds back the kick for longer than the 190 steps run, so the ball stays and only the
    // defenders move. The one in slot 3 must close in on it, and the one in slot 4 must keep to
    // his patch.
    MQ_ballevents[0].countdown = 200;
    const Point patch = position_of(4);
    run_scene(190);
    EXPECT_LT(distance(position_of(3), ball_position()), 32);
    EXPECT_LT(distance(position_of(4), patch), 20);
}

TEST(OpenPlay, WaitsOutTheRestOfARunUpThatWasCutShort) {
    set_up_penalty(0, 150);
    // Breaks off during the run-up, so part of the delay before the kick is left. The next scene
    // doesn't reset it, and its first kick has to wait that long.
    run_scene(5);
    const int left = MQ_delay_before_kick;

    hand_over(0, {}, {{8, 5}});
    MQ_from_off_pitch_x = 100;
    set_up_scene();
    EXPECT_EQ(ball_position(), (Point{100, 200}));
    EXPECT_EQ(run_until([] { return MQ_keeper_dive; }), left + 1);
    // The shot goes from row 200 up to the goal line at 24, which is 176 rows, and at that length
    // it takes 25 steps.
    EXPECT_EQ(MQ_balldy, -176 * ball_scale / 25);
}
