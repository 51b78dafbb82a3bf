/*
 * Holds the mouse button down on controls of several screens and counts how often each one acts.
 * Figures, weeks and pages must step again while the button stays down, but switches, seasons and
 * offers must act once per press. A hold for three on a stepping control therefore moves it three
 * steps, and a hold for two on a switch must leave it changed, since a second action would change
 * it back.
 */
#include "screens/approach.h"
#include "screens/fixtures.h"
#include "screens/formation.h"
#include "screens/manager_history.h"
#include "screens/shooters.h"
#include "screens/stadium.h"
#include "screens/stand.h"
#include "screens/transfers.h"
#include "support/managed_club.h"
#include "world/search.h"

namespace {

// Long enough for the press and two repeats.
Step hold_for_three(int x, int y) { return hold(x, y, 505); }

// Long enough for the press and one repeat, which would undo a switch.
Step hold_for_two(int x, int y) { return hold(x, y, 435); }

class HeldButtons : public ManagedClub {
protected:
    const Step leave = click(290, 185);
};

TEST_F(HeldButtons, StepTheGroundsFigures) {
    const int level = books.profit_levels[0];
    EXPECT_TRUE(play({hold_for_three(110, 184), leave}, edit_stadium));
    EXPECT_EQ(+books.profit_levels[0], level + 3);

    const int price = books.stands[0].seat_price;
    EXPECT_TRUE(play({hold_for_three(240, 160), leave}, [] { edit_stand(0); }));
    // A step is worth 10 here, so the press and two repeats take off 30.
    EXPECT_EQ(+books.stands[0].seat_price, price - 30);
}

TEST_F(HeldButtons, StepATerritorysEdge) {
    teams[club].formation = 0;
    books.formations[0][5] = {13, 12, 10, 4, 15, 18};
    // Held for two on purpose: if the button repeated, it would begin and finish the editing in
    // one press.
    const Step edit_or_finish = hold_for_two(230, 77);
    EXPECT_TRUE(play({edit_or_finish, click(20, 47), hold_for_three(232, 96), edit_or_finish, leave}, formation));
    // Three steps take the edge from 4 to 1.
    EXPECT_EQ(books.formations[0][5].ymin, 1);
}

TEST_F(HeldButtons, StepTheWeeksButNotTheSeasons) {
    fixture_list.clear(); // a week of several pages would wait for a click
    EXPECT_TRUE(play({hold_for_three(245, 180), shows(90, 25, "4"), leave}, division_fixtures));
    current_year = 2000;
    // Even this long hold goes back a single season, from 2000 to 1999.
    EXPECT_TRUE(play({hold(220, 185, 2000), shows(0, 30, "1999"), leave}, [] { manager_history(0); }));
}

TEST_F(HeldButtons, StepTheMarketsPagesAndLimitsButWorkItsSwitchesOnce) {
    // A page holds 20 players, so three steps skip 60. The search for goalkeepers below keeps the
    // same page, hence the same 60.
    const player_rec& first_on_page_four = players[find_players({}, false, 60, 1).front()];
    const player_rec& first_keeper = players[find_players({.position = 0}, false, 60, 1).front()];
    const Step open_search = click(100, 180);
    EXPECT_TRUE(
        play({hold_for_two(160, 180), shows(0, 195, "ALL PLAYERS"), hold_for_three(210, 180),
              shows(5, 10, first_on_page_four.name), open_search, hold_for_two(260, 30), leave,
              shows(5, 10, first_keeper.name), open_search, hold_for_three(60, 87), shows(95, 84, "30"), leave, leave},
             transfers));

    EXPECT_TRUE(play({hold_for_two(300, 10), shows(315, 21, "GOAL RATIO"), leave}, shooters));
}

TEST_F(HeldButtons, StepAnOfferButMakeOneRoundOnly) {
    const int seller = current_fixture().home;
    // The round number goes from 1 to 2 during this hold; a repeating button would run through the
    // remaining rounds.
    const Step make_offer = hold(280, 105, 2000);
    EXPECT_TRUE(play({hold_for_three(174, 65), shows(300, 62, "30000"), make_offer, shows(196, 110, "2"), make_offer,
                      make_offer, "key space"},
                     [seller] { approach(squad(seller)[3], seller); }));
}

} // namespace
