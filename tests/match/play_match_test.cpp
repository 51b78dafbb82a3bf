/*
 * Runs matches and shoot-outs through their outer calls, watched and unwatched, and checks scores,
 * printed text, the clock and the exit code. Watched calls run inside `play`, which feeds them a
 * script of keys. The mode flags are global and must be set before the call.
 */
#include <gmock/gmock.h>

#include "match/play_match.h"
#include "match/shoot_out.h"
#include "pc/console.h"
#include "support/match_day.h"
#include "world/formulas.h"
#include "world/world.h"

namespace {

using testing::HasSubstr;

using PlayMatch = MatchDayTest;

TEST_F(PlayMatch, UnwatchedFootballLeavesTheMachineAlone) {
    const host::Time start = host::now();
    play_match(2, 3, false);
    const Score penalties = penalty_shoot_out(2, 3, false);
    EXPECT_NE(penalties.a, penalties.b);
    // The times can be exactly equal because nothing in an unwatched match waits on the host's
    // clock.
    EXPECT_EQ(host::now(), start);
    EXPECT_THAT(printed, testing::IsEmpty());
}

TEST_F(PlayMatch, MissingHighlightsEndTheGameOnlyIfTheyAreWanted) {
    std::filesystem::remove("GOALIE.LBM");
    const Script keys{"key enter", "key enter"};

    anims_on = false;
    play({}, [] { play_match(human_club, computer_club, true); });
    // With no keys to go on with, the match is left at its first break, which may be an injury
    // stop instead of half time.
    EXPECT_TRUE(was_printed("HALF TIME") || was_printed("CLICK TO CONTINUE ... "));
    // The shoot-out wants the picture even with `anims_on` off.
    play(keys, [] { penalty_shoot_out(human_club, computer_club, true); });
    EXPECT_EQ(exit_code, 10);

    anims_on = true;
    play(keys, [] { play_match(human_club, computer_club, true); });
    EXPECT_EQ(exit_code, 10);
    EXPECT_THAT(pc::console_log(), testing::EndsWith("HIGHLIGHT ANIMATION ERROR.\n"));
}

TEST_F(PlayMatch, ATypedScoreIsAskedForUntilItIsOne) {
    cheat_mode = CheatMode::quick_results;
    Script typing;
    // The first five entries are turned down, 100 and -1 for lying just outside 0 to 99. Then 99
    // counts for the home side, and 8 is rubbed out and replaced with 0 for the visitors.
    for (const char* entry : {"", "x", "100", "-1", "3x", "99", "8"}) {
        typing.emplace_back(std::string("type ") + entry);
        if (*entry == '8') typing.insert(typing.end(), {"key backspace", "type 0"});
        typing.emplace_back("key enter");
    }
    const auto console_shows = [] {
        return !host::monitor_frame().lettering.empty() &&
               host::monitor_frame().lettering.front() != host::Lettering::none;
    };
    typing.insert(typing.end() - 1, [&] { EXPECT_TRUE(console_shows()) << "the question outlasts the keys"; });
    Score score;
    EXPECT_TRUE(play(typing, [&] { score = calc_match(computer_club, human_club).score; }));
    EXPECT_EQ(score, (Score{99, 0}));
    EXPECT_FALSE(console_shows());
    EXPECT_THAT(pc::console_log(), HasSubstr("ENTER SCORE FOR MATCH\n\n"));
}

TEST_F(PlayMatch, TheSecondTestModeAsksOnlyAHumanHomeClub) {
    cheat_mode = CheatMode::quick_results_without_waits;
    int most_goals = 0;
    for (int match = 0; match < 100; ++match)
        most_goals = std::max(most_goals, calc_match(computer_club, human_club).score.b);
    // An average of 57 would allow 57 / 10 - 1 = 4 goals at most. A hundred matches make it all
    // but certain that the top value turns up.
    EXPECT_EQ(most_goals, average_primary_stats(human_club) / 10 - 1);
    // With an empty script the question for a score stays unanswered, which `play` reports as
    // false.
    EXPECT_FALSE(play({}, [] { calc_match(human_club, computer_club); }));
}

} // namespace
