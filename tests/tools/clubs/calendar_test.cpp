/*
 * Checks the calendar that seed_world() generates. One test plays whole seasons, with dice in
 * place of the match engine, and then looks for contradictions in the results left in
 * fixture_list. The others examine the fresh list before anything is played. play_through() moves
 * the global fixture_ptr and fills in scores and later pairings, so expect_a_knock_out() makes
 * sense only after it.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "support/other_settings.h"
#include "support/seeded_world.h"
#include "world/chance.h"
#include "world/cups.h"
#include "world/divisions.h"
#include "world/play_offs.h"
#include "world/ties.h"

namespace {

using testing::ElementsAreArray;

// Works on a copy and keeps the list's order, which the venue and last-round checks below depend
// on.
std::vector<fixture_rec> fixtures_of(Competition competition) {
    std::vector<fixture_rec> result = fixture_list;
    std::erase_if(result, [&](const fixture_rec& fixture) { return fixture.competition != competition; });
    return result;
}

// Walks the list as the season loop does, with dice for the football.
void play_through() {
    const TieSteps dice{.match =
                            [](int, int) {
                                // Braces evaluate from left to right, so the two throws come in a
                                // fixed order and a seed gives the same season each time.
                                return Score{chance(4), chance(4)};
                            },
                        .shoot_out = [](int, int) { return take_penalties(); }};
    int week = 0;
    for (fixture_ptr = 0; fixture_ptr < fixture_count; ++fixture_ptr) {
        fixture_rec& fixture = current_fixture();
        if (fixture.week != week) {
            // The list must be sorted by week and skip none: each change of week has to be to the
            // very next one.
            ASSERT_EQ(fixture.week, ++week);
            make_cup_draws(week);
            // Human managers play the whole of a week before any other result of it is known.
            pair_finals_when_due();
            // Looks from the first fixture of the week to the end of the list. Every tie of this
            // week must know both sides by now, while later weeks may still wait for a draw.
            for (const fixture_rec& later : std::span(fixture_list).subspan(fixture_ptr)) {
                ASSERT_TRUE(later.week > week || later.has_both_sides()) << "week " << week;
            }
        }
        store_score(fixture, decide_tie(fixture, dice));
        record_result(fixture_ptr);
        pair_semi_finals_when_due();
    }
    EXPECT_EQ(week, play_off_final_week);
}

void expect_a_knock_out(Competition cup) {
    std::set<int> beaten;
    std::set<std::pair<int, int>> appearances;
    for (const fixture_rec& tie : fixtures_of(cup)) {
        for (const int club : {tie.home, tie.away}) {
            EXPECT_FALSE(beaten.contains(club)) << "club " << club << " plays on after a defeat";
            EXPECT_TRUE(appearances.emplace(tie.week, club).second) << "club " << club << " is twice in a round";
        }
        // The sum of both clubs less the winner is the loser: with clubs 5 and 9 and winner 9, 5 +
        // 9 - 9 = 5.
        beaten.insert(tie.home + tie.away - tie.winner());
    }
    // For two truth values, unequal means exactly one holds: each club that took part was either
    // beaten or won the cup, not both and not neither.
    for (const auto& [week, club] : appearances) EXPECT_NE(beaten.contains(club), club == find_winners(cup));
}

TEST(Calendar, PlaysThroughWithEitherNumberOfClubs) {
    for (const int clubs : {188, 156}) {
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::to_string(clubs) + " clubs, seed " + std::to_string(seed));
            // Made anew for each season and before seed_world(), which sets up as many clubs as
            // these settings say. Its destructor restores the linked language.
            OtherSettings other;
            other.settings().club_count = clubs;
            seed_world(seed);
            // A failed ASSERT in play_through() only returns from that function. This wrapper
            // stops the test as well, so that a half-played season is not examined.
            ASSERT_NO_FATAL_FAILURE(play_through());

            for (int number = 0; number < competition_count; ++number) {
                if (is_cup(Competition(number))) expect_a_knock_out(Competition(number));
            }
            std::map<std::pair<int, int>, int> fixtures_in_week;
            for (const fixture_rec& fixture : fixture_list) {
                for (const int club : {fixture.home, fixture.away}) {
                    // The unary plus turns the week into an int, so that it prints as a number
                    // even where its type is a single byte.
                    ASSERT_LE((++fixtures_in_week[{fixture.week, club}]), 2) << "week " << +fixture.week;
                }
            }
        }
    }
}

TEST(Calendar, LeaguePairsMeetHomeAndAwayAndMostlyAlternate) {
    seed_world();
    for (const Division division : league_divisions) {
        std::set<std::pair<int, int>> meetings;
        std::map<int, std::string> venues;
        for (const fixture_rec& fixture : fixtures_of(static_cast<Competition>(division))) {
            EXPECT_LT(fixture.week, play_off_pairing_week);
            EXPECT_EQ(fixture.tie_mode, TieMode::one_match);
            EXPECT_NE(fixture.home, fixture.away);
            // Pairs are ordered, home club first, so two clubs may meet twice but not twice at the
            // same ground.
            EXPECT_TRUE(meetings.emplace(fixture.home, fixture.away).second);
            venues[fixture.home] += 'H';
            venues[fixture.away] += 'A';
        }
        for (const int club : division_clubs(division)) {
            std::string& run = venues[club];
            EXPECT_EQ(run.size(), 2 * (division_clubs(division).size() - 1));
            // unique() closes up repeated letters, and what it cuts off counts the times a club
            // stays at home or away twice running. HAAHH shrinks to HAH, which makes two. At most
            // three are allowed in a season.
            const auto kept = std::unique(run.begin(), run.end());
            EXPECT_LE(run.end() - kept, 3) << "club " << club;
        }
    }
}

TEST(Calendar, CupsHaveTheirRoundsWhereTheRulesLookForThem) {
    struct Cup {
        Competition competition;
        std::vector<int> ties;
        int earliest_week, latest_week;
    };
    // The ties of each round, in order. A round can be larger than half the one before because
    // clubs join later: in the FA Cup 22 ties leave 22 winners, and the 32 ties that follow need
    // 64 clubs, so 42 join there.
    const Cup cups[] = {
        {Competition::league_cup, {32, 28, 16, 8, 4, 2, 1}, league_cup_draw_week, 32},
        {Competition::fa_cup, {32, 22, 32, 16, 8, 4, 2, 1}, fa_cup_draw_week, play_off_pairing_week},
        {Competition::cup_winners_cup, {16, 8, 4, 2, 1}, 0, play_off_pairing_week},
        {Competition::uefa_cup, {16, 8, 4, 2, 1}, 0, play_off_pairing_week},
        {Competition::european_cup, {16, 8, 4, 2, 1}, 0, play_off_pairing_week},
    };
    seed_world();
    std::set<TieMode> modes;
    for (const Cup& cup : cups) {
        // The map sorts by week, so the counts come out in the order of play. A round spread over
        // two weeks would show up as two.
        std::map<int, int> ties_by_week;
        for (const fixture_rec& tie : fixtures_of(cup.competition)) {
            ++ties_by_week[tie.week];
            modes.insert(tie.tie_mode);
            EXPECT_NE(tie.tie_mode, TieMode::one_match);
            EXPECT_GE(tie.week, cup.earliest_week);
            EXPECT_LE(tie.week, cup.latest_week);
        }
        std::vector<int> rounds;
        for (const auto& [week, ties] : ties_by_week) rounds.push_back(ties);
        EXPECT_THAT(rounds, ElementsAreArray(cup.ties));
    }
    EXPECT_EQ(modes.size(), 2U);
    EXPECT_EQ(fixtures_of(Competition::fa_cup).back().week, play_off_pairing_week);
    // The list must end with the play-off finals, one for each division that has play-offs.
    for (const fixture_rec& last : std::span(fixture_list).last(play_off_divisions)) {
        EXPECT_EQ(last.tie_mode, TieMode::penalties);
    }
}

TEST(Calendar, EveryLeagueClubEntersBothHomeCupsAndTheRelegatedClubTheFaCup) {
    seed_world();
    // Looks only at the list as generated, with no draw made by the test, so each club must
    // already be named in a tie of the cup.
    const auto enters = [](int club, Competition cup) {
        return std::ranges::any_of(fixtures_of(cup), [&](const fixture_rec& tie) { return tie.involves(club); });
    };
    for (int club = 0; club < league_club_count; ++club) {
        EXPECT_TRUE(enters(club, Competition::league_cup) && enters(club, Competition::fa_cup)) << club;
    }
    EXPECT_TRUE(enters(nonleague[0], Competition::fa_cup));
}

} // namespace
