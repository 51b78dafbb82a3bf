#include <algorithm>

#include <gmock/gmock.h>

#include "hand_over.h"
#include "match/anim/anim.h"
#include "pc/timer.h"
#include "platform/screen.h"
#include "support/machine.h"
#include "world/run_options.h"

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class Highlight : public MachineTest {
protected:
    void SetUp() override {
        machine_speed = 100'000;
        ASSERT_TRUE(MqOpenAll());
    }

    // What MqPlayAnim returned.
    bool watch(const Script& script = {"settle"}) {
        bool result = false;
        EXPECT_TRUE(play(script, [&] { result = MqPlayAnim(0, 1); }));
        return result;
    }

    std::vector<std::string> captions() {
        std::vector<std::string> changes;
        std::ranges::unique_copy(printed, std::back_inserter(changes));
        printed.clear();
        return changes;
    }

    static void hand_over_penalty() { hand_over(scene_penalty | scene_goal, {}, {{0, 0}}); }
    static bool screen_is_clear() { return std::ranges::count(frontscreen.first(screen_size), 0) == screen_size; }
};

} // namespace

TEST_F(Highlight, NamesThePlayerOnTheBallAndThenTheOutcome) {
    hand_over_penalty();
    watch();
    EXPECT_THAT(captions(), ElementsAre("9,WREN TO TAKE THE PENALTY", "9,WREN", "9,WREN, SCORES"));

    hand_over(scene_free_kick, {{1, 1}}, {{8, 4}});
    watch();
    EXPECT_THAT(captions(), ElementsAre("9,WREN TO TAKE THE FREE KICK", "9,WREN", "GOALIE, SAVED"));

    hand_over(scene_corner | scene_goal, {}, {{5, 1}, {8, 7}});
    watch();
    EXPECT_THAT(captions(), ElementsAre("9,WREN TO TAKE THE CORNER", "9,WREN", "10,HOLT", "10,HOLT, SCORES"));

    hand_over(scene_wide, {}, {{2, 6}, {8, 6}});
    watch();
    EXPECT_THAT(captions(), ElementsAre("9,WREN", "10,HOLT", "10,HOLT, SHOOTS WIDE"));
}

TEST_F(Highlight, ShowsBothKitsAndLeavesTheScreenDark) {
    MQ_teamb = 0;
    MQ_teama = 4;
    hand_over_penalty();
    EXPECT_TRUE(watch({"run 200",
                       [] {
                           constexpr int shades[] = {22, 0,  0,  35, 0,  0,  49, 0,  0,  63, 0,  0,
                                                     0,  16, 22, 1,  24, 33, 6,  33, 44, 12, 43, 56};
                           EXPECT_THAT(std::span(pc::dac()).subspan(3 * 16, 3 * 8), ElementsAreArray(shades));
                           EXPECT_FALSE(screen_is_clear());
                       },
                       "settle"}));
    EXPECT_TRUE(screen_is_clear());
    EXPECT_THAT(pc::dac(), Each(0));
    EXPECT_EQ(text_destination.data(), frontscreen.data());
}

TEST_F(Highlight, IsPacedByTheSpeedOfTheMachine) {
    const struct {
        std::uint32_t speed;
        int steps_per_frame, milliseconds;
    } classes[] = {{49'999, 3, 0}, {50'000, 2, 0}, {74'999, 2, 0}, {75'000, 1, 10}, {99'999, 1, 10}, {100'000, 1, 20}};
    constexpr int two_palettes = 35;
    for (const auto& each : classes) {
        machine_speed = each.speed;
        printed.clear();
        hand_over_penalty();
        const auto start = pc::milliseconds();
        watch();
        const int frames = static_cast<int>(printed.size());
        EXPECT_EQ(MQ_FRAME_COUNTER, frames * each.steps_per_frame);
        EXPECT_NEAR(pc::milliseconds() - start, frames * each.milliseconds, two_palettes) << each.speed;
    }
}

TEST_F(Highlight, EndsAtOnceOnSpaceOrQ) {
    for (const bool quits : {false, true}) {
        hand_over(scene_goal, {}, {{8, 5}});
        MQ_from_off_pitch_x = 100;
        EXPECT_EQ(watch({"run 100", quits ? "key q" : "key space", "settle"}), !quits);
        EXPECT_FALSE(MQ_ball_dead);
        EXPECT_EQ(screen_is_clear(), !quits);
        EXPECT_EQ(MQ_from_off_pitch_x, 0);
    }
}

TEST_F(Highlight, PausesOnPUntilAnotherKeyWhichDoesNothingElse) {
    hand_over_penalty();
    int paused_at = 0;
    EXPECT_TRUE(watch({"run 100", "key p", [&] { paused_at = MQ_FRAME_COUNTER; }, "key p", "run 2000",
                       [&] { EXPECT_EQ(MQ_FRAME_COUNTER, paused_at); }, "key q", "settle"}));
    EXPECT_TRUE(MQ_ball_dead);
}
