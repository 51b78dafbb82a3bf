/*
 * Checks how players leave and join clubs: the listing at the start of a game, weekly trade
 * between clubs, releases, emergency trainees and youth intake. The fixture seeds a world for each
 * test and gives club 30 a human manager, whose record the tests reach as managers[0]. A test then
 * overwrites sizes, cash, salaries or injuries in the shared globals, calls the function it is
 * about and reads the same globals back.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "support/seeded_world.h"
#include "world/player_moves.h"
#include "world/world.h"
#include "world/youth.h"

namespace {

constexpr int club = 30;

class PlayerMoves : public testing::Test {
protected:
    PlayerMoves() {
        seed_world();
        add_human_manager(club);
    }

    static int players_in(Division division) {
        int count = 0;
        for (const int member : division_clubs(division)) count += teams[member].squad_size;
        return count;
    }
};

TEST_F(PlayerMoves, ANewGameListsOnePlayerOfEachLeagueClub) {
    // Listings left over from seeding would spoil the count, so they are cleared before
    // start_trans makes its own.
    for (player_rec& player : players) player.transfer_listed = false;
    start_trans();
    for (int each = 0; each < num_teams; ++each) {
        const auto listed = std::ranges::count_if(squad(each), [](const player_rec& p) { return p.transfer_listed; });
        EXPECT_EQ(listed, each < 92 ? 1 : 0) << each;
    }
}

TEST_F(PlayerMoves, ComputerClubsTradeWithinTheirDivisionAndKeepFifteen) {
    for (player_rec& player : players) player.transfer_listed = true;
    const int premier_players = players_in(Division::premier);
    const std::vector<team_rec> before = teams;
    int offers = 0;
    const auto trade = [&](int week, int times) {
        current_week = week;
        for (int i = 0; i < times; ++i) {
            // The callback takes the place of the human manager's answer. It checks that the offer
            // concerns a player of his own club and counts it, but moves nobody.
            run_weekly_transfers([&](player_rec& player, int seller) {
                EXPECT_EQ(seller, club);
                EXPECT_EQ(club_of_slot(player_slot(player)), club);
                ++offers;
            });
        }
    };
    // Compares squad sizes alone, so an exchange of equal numbers would pass as unchanged.
    const auto unchanged = [&] {
        return std::ranges::equal(teams, before, {}, &team_rec::squad_size, &team_rec::squad_size);
    };

    // Week 28 is closed to trade and week 27 is still open. The closed week has to come first,
    // because the comparison is with the sizes from before any trade.
    trade(28, 40);
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(offers, 0);

    trade(27, 40);
    EXPECT_FALSE(unchanged());
    EXPECT_GT(offers, 0);
    EXPECT_LE(players_in(Division::premier), premier_players);
    EXPECT_GE(std::ranges::min(teams, {}, &team_rec::squad_size).squad_size, 15);
    EXPECT_GE(teams[club].squad_size, before[club].squad_size);
}

TEST_F(PlayerMoves, AReleaseNeedsFifteenPlayersAndTheRestOfTheContract) {
    struct Case {
        int squad_size, cash, rival_size;
        Release outcome;
        bool taken;
    };
    // The price is the salary times the years left, 30,000 * 2 = 60,000, so 59,999 is one short. A
    // squad of 15 may drop to 14, but one of 14 may not shrink. Rivals with 20 players take the
    // man and grow to 21; with 21 they do not, yet the release still succeeds.
    for (const Case& c :
         {Case{14, 60'000, 18, Release::too_few_players, false}, Case{15, 59'999, 18, Release::too_little_cash, false},
          Case{15, 60'000, 20, Release::done, true}, Case{15, 60'000, 21, Release::done, false}}) {
        for (const int rival : division1) teams[rival].squad_size = c.rival_size;
        // Set after the loop over the division, so that this club has the size of the case even if
        // it is in that list itself.
        teams[club].squad_size = c.squad_size;
        managers[0].balance = c.cash;
        managers[0].week_purchases = 0;
        player_rec& player = squad(club)[3];
        player.salary = 30'000;
        player.contract_years = 2;

        EXPECT_EQ(release_player(0, club, player), c.outcome);
        const bool gone = c.outcome == Release::done;
        EXPECT_EQ(teams[club].squad_size, c.squad_size - gone);
        EXPECT_EQ(+managers[0].week_purchases, gone ? 60'000U : 0U);
        EXPECT_EQ(teams[division1[0]].squad_size, c.rival_size + c.taken);
    }
}

TEST_F(PlayerMoves, TraineesMakeUpTheFourteenButTheManagerMustPickThem) {
    teams[club].squad_size = 13;
    EXPECT_FALSE(squad_fit(club));
    EXPECT_EQ(youths_required(club), 1);
    add_trainees(club, 1);
    EXPECT_TRUE(squad_fit(club));
    const player_rec& trainee = squad(club).back();
    EXPECT_EQ(+trainee.salary, 0U);
    EXPECT_EQ(+trainee.contract_years, 1);
    EXPECT_TRUE(std::ranges::all_of(trainee.attributes, [](int skill) { return skill >= 10 && skill <= 14; }));

    add_trainees(club, 10);
    // An injured man among the first fourteen makes the side unfit although 23 of the 24 are
    // healthy. No trainee is required then, as enough healthy men are there to be picked.
    squad(club)[13].injury_weeks = 1;
    EXPECT_EQ(teams[club].squad_size, 24);
    EXPECT_FALSE(squad_fit(club));
    EXPECT_EQ(youths_required(club), 0);
}

TEST_F(PlayerMoves, TraineesFillTheFreeSlotsAndThenTakeTheLastInjuredPlayersPlaces) {
    struct Case {
        int size, first_injured, last_injured;
        std::vector<int> trainees;
    };
    // The need is 14 less the healthy players. In the last case slots 8 to 19 are injured, which
    // leaves 8 healthy and 6 to find: four go to the free slots 20 to 23 and two replace the
    // injured in 19 and 18. In the first case 13 are healthy and no slot is free, so the one
    // trainee replaces the last injured man, in slot 22, and not the healthy one in 23.
    for (const Case& c : {Case{24, 12, 22, {22}}, Case{24, 10, 23, {20, 21, 22, 23}}, Case{23, 11, 22, {21, 22, 23}},
                          Case{20, 8, 19, {18, 19, 20, 21, 22, 23}}}) {
        teams[club].squad_size = c.size;
        // Covers the slots beyond the squad size too, so that an old zero salary there is not
        // taken for a trainee's.
        for (int slot = 0; slot < squad_slots; ++slot) {
            player_rec& player = player_slots(club)[slot];
            player.salary = 20'000; // a trainee's is 0
            player.injury_weeks = slot >= c.first_injured && slot <= c.last_injured ? 2 : 0;
        }

        add_trainees(club, youths_required(club));
        std::vector<int> trainees;
        for (int slot = 0; slot < squad_slots; ++slot) {
            if (player_slots(club)[slot].salary == 0) trainees.push_back(slot);
        }
        EXPECT_EQ(trainees, c.trainees) << c.size << " " << c.first_injured;
        EXPECT_EQ(teams[club].squad_size, squad_slots);
        EXPECT_EQ(youths_required(club), 0);
    }
}

TEST_F(PlayerMoves, YouthPlayersComeOnlyForAnInvestmentAndUntilTheSquadIsFull) {
    const auto intake = [](int investment) {
        managers[0].youth_investment = investment;
        int joined = 0;
        for (int week = 0; week < 3000; ++week) joined += draw_youth_player(0);
        return joined;
    };
    // Measured before the second intake uses it up. That intake draws often enough to fill the
    // room, and its count stops there because a full squad takes nobody.
    const int room = squad_slots - teams[club].squad_size;
    EXPECT_EQ(intake(499), 0);
    EXPECT_EQ(intake(500), room);
    EXPECT_GE(+squad(club).back().salary, 9000U);
    EXPECT_EQ(+squad(club).back().contract_years, 1);
}

} // namespace
