/*
 * Runs the steps between two seasons: recording winners, paying bonuses, writing history, ageing
 * players, moving clubs between divisions and readying coach and stands. The tests shape the
 * finished season by hand, naming cup winners with win_final or setting points and ages, then call
 * a step and read the world again. Winners are recorded before bonuses and history, which draw on
 * them.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/seeded_world.h"
#include "world/close_season.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/honours.h"
#include "world/world.h"

namespace {

// In a new world each club's index is its place in the pyramid.
class CloseSeason : public testing::Test {
protected:
    CloseSeason() { seed_world(); }

    // The final is the competition's last entry in the list, so the search runs backwards. The
    // competition must occur there, since the result is used without a check.
    static void win_final(Competition competition, int club) {
        const auto last =
            std::ranges::find(fixture_list.rbegin(), fixture_list.rend(), competition, &fixture_rec::competition);
        last->away = club;
    }

    static std::vector<int> clubs_of(std::span<const std::int16_t> places) { return {places.begin(), places.end()}; }
};

TEST_F(CloseSeason, PaysAndRemembersTitlesAndCups) {
    add_human_manager(0);
    add_human_manager(91);
    win_final(Competition::fa_cup, 0);
    win_final(Competition::uefa_cup, 0);
    // Club 91 is now outside the four divisions, yet its manager is still paid 200'000.
    std::swap(division3.back(), nonleague.front());
    current_year = 2023;

    record_winners();
    EXPECT_EQ(fa_cup_winners, 0);
    EXPECT_EQ(premier_runners_up, 1);
    EXPECT_EQ(league_cup_winners, 13) << "its final was never reached";
    EXPECT_EQ(pay_season_bonus(0), 9'500'000);
    // The bonus goes on top of the 500'000 a manager starts with.
    EXPECT_EQ(+managers[0].balance, 10'000'000);
    EXPECT_EQ(pay_season_bonus(1), 200'000);

    write_history(0);
    write_history(1);
    using Bytes = std::array<std::uint8_t, 8>;
    EXPECT_EQ(std::bit_cast<Bytes>(history[0][29]), (Bytes{0, 0, 1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(std::bit_cast<Bytes>(history[1][29]), (Bytes{91, 3, 0, 0, 0, 0, 0, 0}));
}

TEST_F(CloseSeason, PlayersDeclineFromThirtyAndRetireAtThirtySix) {
    // A uniform young age keeps other players from declining or retiring and disturbing the squads
    // under test.
    for (player_rec& player : players) player.age = 20;
    const auto veterans = squad(150);
    veterans[0].age = 28;
    veterans[1].age = 29;
    veterans[0].attributes = veterans[1].attributes = {50, 3, 2, 50, 50, 50, 50, 50, 50, 50, 50};
    veterans[2].age = 35;
    veterans[2].name = "OLDBOY";

    age_players();

    EXPECT_EQ(veterans[0].attributes.pace, 50);
    // Turning 30 costs two points in the first eight attributes: 50 becomes 48 and 3 becomes 1,
    // but a 2 is left alone. The last three attributes do not decline, and turning 29 costs
    // nothing.
    EXPECT_EQ(veterans[1].attributes, (Attributes{48, 1, 2, 48, 48, 48, 48, 48, 50, 50, 50}));
    EXPECT_EQ(+veterans[2].age, 20) << "he moved up into the empty slot";
    EXPECT_EQ(+veterans[3].age, 21);
    // The retired player's name returns on a youngster at one of the first 64 clubs.
    const auto successor = std::ranges::find_if(players, [](const player_rec& p) { return p.name == "OLDBOY"; });
    ASSERT_NE(successor, players.end());
    EXPECT_LT(club_of_slot(player_slot(*successor)), 64);
    EXPECT_TRUE(successor->age >= 18 && successor->age <= 21);
}

TEST_F(CloseSeason, ClubsGoUpAndDownAndOneSitsOutASeason) {
    win_final(Competition::play_off1, 26);
    win_final(Competition::play_off2, 51);
    // These points show whose record is cleared: that of 22, who goes up, but not that of 91, who
    // sits out.
    teams[22].league.points = teams[91].league.points = 9;

    promote_and_relegate();

    EXPECT_EQ(clubs_of(std::span(premier).last(4)), (std::vector{18, 22, 23, 26}));
    // Clubs 19 and 20 replace the two promoted by place, while 21 takes the spot vacated by the
    // play-off winner 26.
    EXPECT_EQ(clubs_of(std::span(division1).first(5)), (std::vector{19, 20, 24, 25, 21}));
    EXPECT_EQ(clubs_of(std::span(division1).last(4)), (std::vector{42, 46, 47, 51}));
    // With no winner recorded for the third play-off, 73 goes up by its place.
    EXPECT_EQ(clubs_of(std::span(division2).last(5)), (std::vector{65, 70, 71, 72, 73})) << "no play-off winner";
    EXPECT_EQ(clubs_of(std::span(division3).first(5)), (std::vector{66, 67, 68, 69, 74}));
    EXPECT_EQ(league_position(92), 22);
    EXPECT_EQ(league_position(91), 0);
    EXPECT_EQ(league_position(26), 22);
    EXPECT_EQ(teams[22].league.points, 0);
    EXPECT_EQ(teams[91].league.points, 9);

    promote_and_relegate();
    EXPECT_EQ(league_position(91), 22);
}

TEST_F(CloseSeason, TheCoachDriftsATenthOfTheWayTowardsHisCount) {
    add_human_manager(0);
    coach_rec& coach = managers[0].coach;
    coach.training_count = 40;
    coach.coaching_values = {0, 31, 49, 50, 99, 40, 40, 40, 0, 0, 0};
    managers[0].stands[2].closed_until = 50;
    prepare_next_season(0);
    // A tenth of the distance to 40 is added, cut towards zero: 0 gains 4, 99 loses 5, and 31 and
    // 49 stay because 9 / 10 is 0. The last three values do not drift.
    EXPECT_EQ(coach.coaching_values, (Attributes{4, 31, 49, 49, 94, 40, 40, 40, 0, 0, 0}));
    EXPECT_EQ(managers[0].stands[2].closed_until, 0);
}

} // namespace
