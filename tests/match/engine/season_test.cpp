/*
 * Plays a whole season without a screen for two world sizes, then judges what is left in the
 * world. The club count must be set before the world is seeded, and the season played before
 * fixtures and league records are read. Fixtures are checked one by one, the leagues by their
 * totals.
 */
#include <algorithm>
#include <cstdio>
#include <set>

#include <gmock/gmock.h>

#include "match/engine/flow.h"
#include "support/other_settings.h"
#include "support/seeded_world.h"
#include "support/unwatched_season.h"
#include "world/divisions.h"

namespace {

struct WholeSeason : testing::TestWithParam<int> {};

void expect_sound_league(Division division) {
    const auto clubs = division_clubs(division);
    int matches = 0, goals = 0, draws = 0, players_goals = 0;
    for (const int club : clubs) {
        const LeagueRecord& record = teams[club].league;
        EXPECT_EQ(record.played, 2 * (clubs.size() - 1));
        matches += record.played;
        // A match stands in the records of both its clubs, so matches, goals and draws are all
        // counted twice. The factor cancels in the ratios below, while `goals / 2` is the true
        // number of goals.
        goals += record.goals_for + record.goals_against;
        draws += record.drawn;
        for (const player_rec& player : squad(club)) players_goals += player.season_goals;
    }
    EXPECT_GE(players_goals, goals / 2);

    const double goals_a_match = 1.0 * goals / matches;
    const double drawn_percent = 100.0 * draws / matches;
    std::printf("division %d: %.2f goals a match, %.0f %% drawn\n", index_of(division), goals_a_match, drawn_percent);
    EXPECT_THAT(goals_a_match, testing::AllOf(testing::Gt(0.6), testing::Lt(2)));
    EXPECT_THAT(drawn_percent, testing::AllOf(testing::Gt(30), testing::Lt(60)));
}

TEST_P(WholeSeason, PlaysEveryCompetitionWithoutAScreen) {
    OtherSettings other;
    other.settings().club_count = GetParam();
    seed_world();

    play_unwatched_season();

    std::set<Competition> competitions;
    for (const fixture_rec& fixture : fixture_list) {
        ASSERT_TRUE(fixture.is_played());
        EXPECT_NE(fixture.home, fixture.away);
        EXPECT_LT(std::max(fixture.home, fixture.away), GetParam());
        // A tie mode other than one_match rules out a level score in that fixture.
        EXPECT_TRUE(fixture.tie_mode == TieMode::one_match || fixture.home_goals != fixture.away_goals);
        competitions.insert(fixture.competition);
    }
    EXPECT_EQ(competitions.size(), competition_count);
    for (const Division division : league_divisions) expect_sound_league(division);
}

INSTANTIATE_TEST_SUITE_P(Clubs, WholeSeason, testing::Values(188, 156));

} // namespace
