/*
 * Opens the league table, player lists, team view, fixtures and manager history by script, and
 * checks the printed text, the picture or whether an auction was opened. The tests write results,
 * squads, fixtures or history straight into the world before a screen opens, so the expected rows
 * are known. Several lists lead on to a team or an auction and must come back as they were.
 * Division two is used throughout the list tests, with the human manager at own_club and
 * other_club as the club looked at.
 */
#include "platform/graph.h"
#include "screens/fixtures.h"
#include "screens/league_tables.h"
#include "screens/manager_history.h"
#include "screens/shooters.h"
#include "screens/top_twenty.h"
#include "screens/view_team.h"
#include "support/machine.h"
#include "support/seeded_world.h"
#include "world/fixtures.h"
#include "world/world.h"

namespace {

// Both play in division two.
constexpr int own_club = 50;
constexpr int other_club = 55;

class Tables : public MachineTest {
protected:
    Tables() {
        seed_world();
        add_human_manager(own_club);
    }

    bool auction_was_opened() const { return was_printed("VIEW OR BUY PLAYER"); }

    // The help strip is left out, since it follows the pointer.
    static std::pair<std::vector<std::uint8_t>, Palette> picture() {
        // Rows 0 to 192 are compared along with the palette, so a change of colours alone also
        // counts as a difference.
        return {{frontscreen.begin(), frontscreen.begin() + 193 * screen_width}, screen_palette};
    }

    const Step leave = click(280, 185);
};

TEST_F(Tables, TheTableIsSortedAsItOpensAndItsRowsOpenFromEdgeToEdge) {
    // Four wins at three points and two draws give the 14 points. The screen prints drawn before
    // lost, the reverse of the record, hence 9 4 2 3 in the expected row.
    teams[other_club].league = {
        .played = 9, .won = 4, .lost = 3, .drawn = 2, .points = 14, .goals_for = 11, .goals_against = 7};
    const Step look_at_leaders = [&] {
        std::string row;
        for (const int x : {26, 212, 228, 244, 260, 276, 292, 309}) row += text_at(x, 31) + " ";
        EXPECT_EQ(row, std::string(teams[other_club].name.view()) + " 9 4 2 3 11 7 14 ");
    };
    // This has to be a lambda that looks the club up when it runs, because opening the table sorts
    // division2 and changes which club is last.
    const Step look_at_last_club = [&] { EXPECT_EQ(text_at(0, 0), teams[division2.back()].name.view()); };
    // The clicks at 29 and 173 lie at the outer edges of the first and the last row, which must
    // still open their clubs.
    EXPECT_TRUE(play({look_at_leaders, click(100, 29), shows(0, 0, teams[other_club].name), leave, click(100, 173),
                      look_at_last_club, leave, leave},
                     [] { league_tables(Division::two); }));
}

TEST_F(Tables, AListComesBackFromTheAuctionAsItWasLeft) {
    // The plus turns the lambda into a plain function pointer, so that it has the same type as
    // shooters and both fit in one list.
    for (const auto screen : {+[] { top_twenty(TopTwenty::defenders); }, shooters}) {
        decltype(picture()) before;
        EXPECT_TRUE(
            play({click(90, 180), [&] { before = picture(); }, click(50, 40),
                  [&] { EXPECT_FALSE(picture() == before); }, leave, [&] { EXPECT_TRUE(picture() == before); }, leave},
                 screen));
    }
}

TEST_F(Tables, RowsWithoutAPlayerToBidForOpenNothing) {
    // other_club keeps five players and the rest of the division none, which leaves rows on the
    // screens with nobody behind them.
    for (const int club : division2) teams[club].squad_size = club == other_club ? 5 : 0;
    EXPECT_TRUE(play({click(50, 70), leave}, shooters));
    EXPECT_TRUE(play({click(50, 70), leave}, [] { top_twenty(TopTwenty::attackers); }));
    EXPECT_TRUE(play({click(50, 40), leave}, [] { top_twenty(TopTwenty::club_managers); }));
    // With five players, 38 lies just above the first row and 76 just below the last.
    EXPECT_TRUE(play({click(50, 38), click(50, 76), leave}, [] { view_team(other_club, TeamView::open_to_bids); }));
    EXPECT_TRUE(play({click(50, 42), leave}, [] { view_team(other_club, TeamView::view_only); }));
    teams[own_club].squad_size = 5;
    EXPECT_TRUE(play({click(50, 42), leave}, [] { view_team(own_club, TeamView::open_to_bids); }));
    EXPECT_FALSE(auction_was_opened());
}

TEST_F(Tables, APlayerWhoWasJustBoughtIsGoneFromHisOldTeam) {
    manager_in_turn().balance = 9'000'000;
    const Step make_offer = click(280, 105);
    // The first row is opened and its player bought in three rounds. Whoever was second in the
    // squad must then stand on the first line.
    EXPECT_TRUE(
        play({click(50, 42), click(250, 40), "type 200000", "key enter", click(250, 70), "type 5000000", "key enter",
              make_offer, make_offer, make_offer, "key space", shows(30, 40, squad(other_club)[1].name), leave},
             [] { view_team(other_club, TeamView::open_to_bids); }));
}

TEST_F(Tables, FixturesComeFifteenToAPageAndPlayOffsWithTheirDivision) {
    const fixture_rec tie{3, Competition::play_off1, 30, undecided, not_played, not_played, TieMode::two_legs};
    // Fifteen matches fill the first page down to the line at 158, which pushes the play-off tie
    // to the top of the second.
    fixture_list.assign(15, {3, Competition::division1, 22, 23, 4, 1, TieMode::one_match});
    fixture_list.push_back(tie);
    EXPECT_TRUE(play({shows(21, 158, "4"), shows(297, 158, "1"), shows(170, 193, "CLICK FOR NEXT PAGE"), click(9, 9)},
                     [] { fixture_screen(3, Competition::division1); }));
    EXPECT_EQ(text_at(51, 46), teams[30].name.view());
    EXPECT_EQ(text_at(260, 46), "UNDECIDED");
    EXPECT_FALSE(was_printed("255"));

    // Called without a script: with nothing to show, the screen prints its message and returns
    // without waiting for a click.
    fixture_screen(3, Competition::premier);
    EXPECT_TRUE(was_printed("NO TEAMS PLAYING THIS WEEK"));
}

TEST_F(Tables, TheWeeksStopAtOneAndFiftyTwo) {
    // The step back has no effect in the first week, so the screen still shows 1.
    EXPECT_TRUE(play({click(220, 180), shows(90, 25, "1"), leave}, division_fixtures));
    current_week = 50;
    EXPECT_TRUE(play({click(250, 180), click(250, 180), shows(90, 25, "52"), leave}, cup_fixtures));
}

TEST_F(Tables, HistoryBeginsAfterAYearAndListsEachSeasonsCups) {
    const auto browse = [] { manager_history(0); };
    // An empty script is enough, since in the first year the screen prints its message and closes
    // by itself.
    EXPECT_TRUE(play({}, browse));
    EXPECT_TRUE(was_printed("HISTORY RECORDING BEGINS AFTER 1 YEAR."));

    current_year = 1995;
    // Season 0 of manager 0, which the screen shows as 1994. The two cups marked with a 1 appear
    // on lines directly below each other, without gaps for the others.
    history[0][0] = {other_club, Division::one, 7, 1, 0, 0, 1, 0};
    const Step back = click(220, 185);
    const Step forward = click(243, 185);
    // The screen opens at 1995. The first step back reaches 1994 and the second finds no earlier
    // season.
    EXPECT_TRUE(play({shows(0, 40, "YEAR IS YET TO BE PLAYED."), back, back, shows(0, 30, "1994"),
                      shows(80, 40, teams[other_club].name), shows(80, 50, "DIVISION ONE"), shows(80, 60, "7"),
                      shows(0, 70, "FA CUP"), shows(0, 80, "EUROPEAN CUP"), leave},
                     browse));

    current_year = 2024;
    // The step forward is ignored in the current year, so one step back gives 2023.
    EXPECT_TRUE(play({forward, shows(0, 30, "2024"), back, shows(0, 30, "2023"), leave}, browse));
}

} // namespace
