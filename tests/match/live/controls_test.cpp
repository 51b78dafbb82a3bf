/*
 * Drives the speed and side buttons of a live match with scripted input while a half is played.
 * `watch` sets up a new match for each script, but `match_speed` is global and carries over from
 * one `watch` to the next. A lower value makes play faster, and a click moves it by 10.
 */
#include <gmock/gmock.h>

#include "match/engine/flow.h"
#include "match/engine/set_up.h"
#include "match/live/controls.h"
#include "match/live/watcher.h"
#include "support/match_day.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

struct Controls : MatchDayTest {
    // Plays the first half under the script, up to its report.
    void watch(Script script) {
        anims_on = false;
        for (player_rec& player : squad(computer_club)) player.attributes.tackling = 1; // no foul, so no injury stop
        match = set_up_match(human_club, computer_club, watch_live);
        script.insert(script.begin(), "run 200");
        play(script, [&] { play_half(match); });
    }

    double seconds_for_a_half() {
        const host::Time start = host::now();
        watch({});
        return std::chrono::duration<double>(host::now() - start).count();
    }

    static Step speed_is(int speed) {
        return [=] { EXPECT_EQ(match_speed, speed); };
    }

    const Step faster = click(163, 8);
    const Step slower = click(151, 8);
    Match match;
};

TEST_F(Controls, AHalfKeepsItsPace) {
    EXPECT_THAT(seconds_for_a_half(), AllOf(Ge(36), Le(40)));
    match_speed = 0;
    EXPECT_THAT(seconds_for_a_half(), AllOf(Ge(3), Le(5)));
}

TEST_F(Controls, OneClickOrKeyIsOneStepOfSpeed) {
    // From 20, slower and f1 lead to 30 and 40. The second half goes on from 40, and three clicks
    // give 10; in the third, two clicks from 10 stop at 0.
    watch(
        {slower, "run 300", speed_is(30), "key f1", "run 300", speed_is(40), "rclick 151 8", "run 300", speed_is(40)});
    watch({faster, faster, faster, "run 900", speed_is(10)});
    watch({faster, faster, "run 600", speed_is(0), slower, "run 200", speed_is(10)});
}

TEST_F(Controls, AHeldButtonActsAtEveryTick) {
    // The press itself acts once, giving 30. Repeats begin at 400 ms, and three more are over by
    // 400 + 90 + 40 + 10 = 540 ms, before the check at 560.
    match_speed = 40;
    // The ticks after the first 400 ms last 90, 40 and 10 ms at most.
    watch({hold(163, 8, 1000), "run 380", speed_is(30), "run 180", speed_is(0)});
}

TEST_F(Controls, TheSpeedCannotOverflow) {
    // 32,750 + 10 still fits in 16 signed bits; another 10 would pass 32,767, so the second click
    // changes nothing.
    match_speed = 32'750;
    watch({slower, "run 20000", slower, "run 20000", speed_is(32'760), [] { match_speed = 0; }});
}

TEST_F(Controls, ButtonsWithNothingToOfferDoNothing) {
    const auto nothing_happened = [&] {
        EXPECT_EQ(match.pending_command, no_command);
        EXPECT_EQ(host::file_opened_last(), "MATCH2.DAT");
    };
    // The button at x 280 belongs to the computer's side, the one at x 20 to the human side, which
    // has no substitution left by then.
    watch({click(300, 10), "run 200", click(280, 42), "run 200", nothing_happened,
           [&] { match.sides[side_a].substitutions_left = 0; }, click(20, 42), "run 200", nothing_happened});
}

} // namespace
