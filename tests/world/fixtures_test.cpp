/*
 * Checks the season's calendar from its template to the last cup and play-off result.
 * generate_fixtures turns a calendar into fixture_list or refuses it; draws then shuffle first
 * rounds, and recorded results feed league tables or later cup ties. Much of this depends on
 * position: ties are found by their order in the list, and fixture_ptr decides which matches count
 * as past and when play-offs are paired. The tests move that pointer and store scores themselves.
 */
#include <algorithm>
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "support/other_settings.h"
#include "support/seeded_world.h"
#include "world/cups.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/play_offs.h"
#include "world/ties.h"
#include "world/world.h"

namespace {

// A multiset keeps a club entered twice visible as a count of 2. Erasing by value removes all the
// undecided sides at once.
std::multiset<int> entrants(Competition cup) {
    std::multiset<int> clubs;
    for (const fixture_rec& tie : fixture_list) {
        if (tie.competition == cup) clubs.insert({tie.home, tie.away});
    }
    clubs.erase(undecided);
    return clubs;
}

int first_fixture_of_week(int week) {
    return std::ranges::find(fixture_list, week, &fixture_rec::week) - fixture_list.begin();
}

class Fixtures : public testing::Test {
    void SetUp() override { seed_world(); }
};

TEST_F(Fixtures, EveryQualifierIsEnteredExactlyOnce) {
    for (int seed = 0; seed < 60; ++seed) {
        // In every fourth world the league cup winners are also runners-up and so qualify twice,
        // but must still be entered once. The value is set before seeding, which draws up the
        // fixtures.
        premier_runners_up = seed % 4 == 0 ? league_cup_winners : 3;
        seed_world(seed);
        EXPECT_EQ(entrants(Competition::uefa_cup).count(league_cup_winners), 1U);
        EXPECT_EQ(entrants(Competition::uefa_cup).count(premier_runners_up), 1U);
        EXPECT_EQ(entrants(Competition::cup_winners_cup).count(fa_cup_winners), 1U);
        EXPECT_EQ(entrants(Competition::european_cup).count(premier_winners), 1U);
    }
}

TEST_F(Fixtures, ADamagedTemplateLeavesTheListUntouched) {
    using Calendar = std::vector<fixture_rec>;
    void (*const faults[])(Calendar&) = {
        [](Calendar& list) { list.pop_back(); },
        [](Calendar& list) { list[5].home = team_ref_count; },
        [](Calendar& list) { list[5].competition = Competition{competition_count}; },
        [](Calendar& list) { list[5].tie_mode = TieMode{3}; },
        [](Calendar& list) { list[5].home = list[5].away; },
        [](Calendar& list) { list[5].week = 9; },
        [](Calendar& list) { list[5].home_goals = 0; },
        [](Calendar& list) { list[find_fixture(Competition::uefa_cup) + 14].away = undecided; },
        [](Calendar& list) { list[find_fixture(Competition::play_off3)].competition = Competition::premier; },
        [](Calendar& list) {
            // A club from the first round is written into the next one, so it would stand in two
            // rounds before a result is known.
            const int first = find_fixture(Competition::fa_cup);
            list[find_fixture(Competition::fa_cup, first + first_round_ties)].away = list[first].home;
        },
    };
    const Calendar before = fixture_list;
    for (const auto damage : faults) {
        // Damage is done to a fresh copy, so just one fault is present at a time.
        Calendar calendar = before;
        damage(calendar);
        EXPECT_FALSE(generate_fixtures(calendar));
        EXPECT_EQ(fixture_list, before);
    }
    // The undamaged calendar passes, which shows that the refusals came from the damage.
    EXPECT_TRUE(generate_fixtures(before));
}

TEST_F(Fixtures, WithFewerClubsTwoEuropeanPlacesThatNameOneClubAreNeverInOneCup) {
    constexpr int smaller_world = 156;
    constexpr int wrap = team_ref_count - smaller_world;
    const auto bytes = cd_file("common/INITFIXT.DAT");
    std::vector<fixture_rec> calendar(fixture_count);
    std::memcpy(calendar.data(), bytes.data(), calendar.size() * sizeof(fixture_rec));
    const auto first_round = std::ranges::find(calendar, Competition::uefa_cup, &fixture_rec::competition);
    ASSERT_GE(first_round[0].away, smaller_world);
    // With 156 clubs a reference beyond the last club is lowered by wrap. The two sides are
    // different clubs in the full world but become one and the same in the smaller one.
    first_round[1].home = first_round[0].away - wrap;
    EXPECT_TRUE(generate_fixtures(calendar));

    OtherSettings other;
    other.settings().club_count = smaller_world;
    // The changed club count needs a newly allocated world, and the divisions must be filled again
    // before the fixtures are drawn up.
    ASSERT_EQ(alloc_world(), WorldMemory::allocated);
    assign_divisions();
    EXPECT_FALSE(generate_fixtures(calendar));
}

TEST_F(Fixtures, ADrawMixesTheFirstRoundAndKeepsItsClubs) {
    const auto before = fixture_list;
    const auto clubs = entrants(Competition::fa_cup);
    // A week too early nothing may move; in the draw week the ties change but the set of clubs
    // does not.
    make_cup_draws(fa_cup_draw_week - 1);
    EXPECT_EQ(fixture_list, before);
    make_cup_draws(fa_cup_draw_week);
    EXPECT_NE(fixture_list, before);
    EXPECT_EQ(entrants(Competition::fa_cup), clubs);
}

TEST_F(Fixtures, CupWinnersFillTheNextRoundInOrderUpToTheFinal) {
    constexpr Competition cup = Competition::european_cup;
    const int first = find_fixture(cup);
    const int favourite = fixture_list[first + 1].away;
    // Going through the ties in list order means earlier results have already filled in both sides
    // of the one reached.
    for (int tie = first; tie < fixture_count; tie = find_fixture(cup, tie + 1)) {
        ASSERT_TRUE(fixture_list[tie].has_both_sides());
        // The favourite wins 2-1 at home; all other ties end 1-1, which sends the away side
        // through.
        store_score(fixture_list[tie], {fixture_list[tie].home == favourite ? 2 : 1, 1});
        record_result(tie);
    }
    const fixture_rec& second_round = fixture_list[find_fixture(cup, first + european_first_round_ties)];
    EXPECT_EQ(second_round.home, fixture_list[first].away);
    EXPECT_EQ(second_round.away, favourite);
    EXPECT_EQ(find_winners(cup), favourite);
    EXPECT_EQ(teams[favourite].league.played, 0);
}

TEST_F(Fixtures, LeagueResultsAreCountedAndNeverWrap) {
    fixture_rec& match = fixture_list[0] = {0, Competition::premier, 1, 2, 0, 0, TieMode::one_match};
    // Three times 99 is 297, so the goals stop at 255, the most a byte can hold, while the other
    // side's 0 + 1 + 99 + 1 = 101 is counted in full.
    for (const Score score : {Score{99, 0}, Score{99, 1}, Score{99, 99}, Score{0, 1}}) {
        store_score(match, score);
        record_result(0);
    }
    const auto figures = [](const LeagueRecord& r) {
        return std::vector<int>{r.played, r.won, r.drawn, r.lost, r.points, r.goals_for, r.goals_against};
    };
    EXPECT_EQ(figures(teams[1].league), (std::vector{4, 2, 1, 1, 7, 255, 101}));
    EXPECT_EQ(figures(teams[2].league), (std::vector{4, 1, 1, 2, 4, 101, 255}));

    EXPECT_EQ(last_venue(1), 1);
    // Moving the pointer past the match makes it count: 0 for the club that played at home, 1 for
    // the one away. Before that the answer was 1.
    fixture_ptr = 1;
    EXPECT_EQ(last_venue(1), 0);
    EXPECT_EQ(last_venue(2), 1);
}

TEST_F(Fixtures, PlayOffsPairByTheTablesAndLevelTotalsGoToTheLowerClub) {
    // The point lifts 45 to the top of its division, so places three to six go to 23, 24, 25 and
    // 26, paired third with fifth and fourth with sixth.
    teams[45].league.points = 1;
    // One fixture before the pairing week nothing may be paired yet.
    fixture_ptr = first_fixture_of_week(play_off_pairing_week) - 1;
    pair_semi_finals_when_due();
    EXPECT_FALSE(play_offs.semi_finals_set);
    ++fixture_ptr;
    pair_semi_finals_when_due();

    const auto legs = std::span(fixture_list).subspan(find_fixture(Competition::play_off1), 2 * semi_final_count);
    std::vector<int> sides;
    for (fixture_rec& leg : legs) {
        sides.insert(sides.end(), {leg.home, leg.away});
        // A home win in both legs leaves the totals level at 1-1.
        store_score(leg, {1, 0});
    }
    EXPECT_EQ(sides, (std::vector{23, 25, 48, 50, 73, 75, 24, 26, 49, 51, 74, 76,
                                  25, 23, 50, 48, 75, 73, 26, 24, 51, 49, 76, 74}));

    // This is 51 against 49, the return leg. Club 49 now leads 2-1 on total and goes through,
    // while the level semi-finals go to 25, 26, 50, 75 and 76.
    store_score(legs[semi_final_count + 4], {1, 1});
    fixture_ptr = find_fixture(Competition::play_off1, first_fixture_of_week(play_off_final_week));
    pair_finals_when_due();
    EXPECT_EQ(play_offs.semi_finals[3].total_a, 2);
    store_score(fixture_list[fixture_ptr], {1, 0});
    store_score(fixture_list[fixture_ptr + 1], {0, 1});
    store_score(fixture_list[fixture_ptr + 2], {0, 1});
    EXPECT_EQ(play_off_winners(), (std::array{25, 49, 76}));
}

} // namespace
