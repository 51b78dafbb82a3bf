/*
 * Drives the squad screen, the injury list and the squad screen used during a match, and reads the
 * outcome mostly from the order of the players. The fixture cuts the squad to 16 and names the
 * players A to P, so a line-up is one string and a swap shows as two exchanged letters. A click on
 * one row and then another swaps the two players. The match version also counts substitutions and
 * carries a record for each slot, which has to move with its player.
 */
#include <algorithm>

#include "platform/screen.h"
#include "screens/injuries.h"
#include "screens/squad.h"
#include "support/managed_club.h"
#include "world/players.h"

namespace {

// Rows are 6 pixels high and start at 31, so row(5) clicks at 61. A slot beyond the squad size
// gives an empty row.
Step row(int slot) { return click(40, 31 + 6 * slot); }

class SquadScreen : public ManagedClub {
protected:
    // The squad is cut from the back first and named afterwards, so the letters follow the slots
    // without gaps.
    SquadScreen() {
        while (teams[club].squad_size > 16) move_player(squad(club).back(), club, out_of_the_game);
        for (int slot = 0; slot < teams[club].squad_size; ++slot) squad(club)[slot].name = std::string(1, 'A' + slot);
    }

    // The players' one-letter names, in line-up order.
    std::string line_up() const {
        std::string letters;
        for (const player_rec& player : squad(club)) letters += player.name.view();
        return letters;
    }

    const Step leave = click(290, 185);
};

TEST_F(SquadScreen, MovesPlayersWithTheirTrainingMarksAndIgnoresEmptyRows) {
    b_pace = 5;
    b_saving = 0;
    a_pace = 5;
    squad(club)[0].attributes.saving = 100;
    const auto look_at_panel = [&] {
        EXPECT_EQ(text_at(166, 40), "A");
        // A saving value of 100 is shown as 99.
        EXPECT_EQ(text_at(241, 101), "99");
        EXPECT_EQ(text_at(24, 29), "F");
        EXPECT_EQ(get_pixel(136, 29 + 6 * 13), 116);
    };
    bool plays = false;
    // The empty rows 20 and 16 are ignored, so A is still in hand when row 5 is clicked and
    // changes places with F. Clicking row 3 twice picks D up and puts him back.
    EXPECT_TRUE(play({row(20), row(0), row(16), click(130, 45), row(5), look_at_panel, row(3), row(3), click(215, 175)},
                     [&] { plays = select_players(); }));
    EXPECT_TRUE(plays);
    EXPECT_EQ(line_up(), "FBCDEAGHIJKLMNOP");
    // The b_ marks hold slots and follow the swap: 5 becomes 0 and 0 becomes 5. a_pace also holds
    // 5 but must not be touched.
    EXPECT_EQ((std::array{b_pace, b_saving, a_pace}), (std::array{0, 5, 5}));
}

TEST_F(SquadScreen, TheLineBelowAFullListIsNobodysRow) {
    // The new player goes into the slot numbered by the old size, and only then does the size
    // count him.
    while (teams[club].squad_size < squad_slots)
        create_player(player_slots(club)[teams[club].squad_size++], Division::premier);
    const std::string before = line_up();
    const Step below = click(40, 173);
    // C is in hand when the line below the list is clicked. That click must not swap him, and the
    // second click on his own row puts him back.
    EXPECT_TRUE(play({below, click(215, 140), row(2), below, row(2), leave}, select_players));
    EXPECT_EQ(line_up(), before);
    EXPECT_FALSE(was_printed("FOR PLAYERS."));
}

TEST_F(SquadScreen, NamesOneCaptainListsAPlayerAndReleasesAnother) {
    // P is captain at first, so naming E has to take the mark away from him.
    squad(club)[15].captain = true;
    squad(club)[4].position = Position::defender;
    squad(club)[4].transfer_listed = false;
    squad(club)[4].injury_weeks = 2;
    books.balance = 5'000'000;
    // The move to 115 points at row 14, which is O, and he is the one released. P moves up into
    // his slot, and the old row 15 is left blank.
    EXPECT_TRUE(play({click(160, 135), row(4), click(160, 170), row(4), [&] { EXPECT_EQ(text_at(95, 53), "D C T I"); },
                      "move 40 115", click(215, 140), click(230, 175), click(10, 10),
                      [&] { EXPECT_EQ(get_pixel(24, 29 + 6 * 15), 117); }, leave},
                     select_players));
    EXPECT_EQ(line_up(), "ABCDEFGHIJKLMNP");
    EXPECT_EQ(std::ranges::count_if(squad(club), [](const player_rec& player) { return player.captain; }), 1);
}

TEST_F(SquadScreen, ListsTheInjured) {
    EXPECT_TRUE(play({[&] { EXPECT_EQ(text_at(24, 61), "NO INJURIES"); }, click(10, 10)}, show_injuries));
    squad(club)[3].injury_weeks = 1;
    squad(club)[15].injury_weeks = 4;
    EXPECT_TRUE(play({click(10, 10)}, show_injuries));
    // The injured are listed in squad order, so D has the line at 61 and P the next one at 69.
    EXPECT_EQ(text_at(24, 69), "P");
    EXPECT_EQ(text_at(114, 69), "4");
}

class MatchSquadScreen : public SquadScreen {
protected:
    // Returns the substitutions left.
    int change(int subs_left, const Script& script) {
        // The lambda writes the screen's result back into the parameter, which is then returned.
        EXPECT_TRUE(play(script, [&] { subs_left = select_players_LITE(0, subs_left, entries); }));
        return subs_left;
    }

    std::array<squad_rec, squad_slots> entries{};
};

TEST_F(MatchSquadScreen, CountsOnlySubstitutionsAndKeepsTheSpareGoalkeeperForGoal) {
    entries[12].goals = 1;
    // B and C change places on the field at no cost. L for A in goal and M for J are the two
    // substitutions, after which none is left. L's click on slot 5 leaves F where he is.
    EXPECT_EQ(change(2, {row(14), row(1), row(12), row(2), row(11), row(5), row(0), row(12), row(13), row(9), row(13),
                         leave}),
              0);
    EXPECT_EQ(line_up(), "LCBDEFGHIMKAJNOP");
    // M scored as entry 12 and now plays in slot 9, so his goal must have moved there with him.
    EXPECT_EQ(entries[9].goals, 1);
}

TEST_F(MatchSquadScreen, ASquadThatHasBeenSoldOffHasNoRowsToAskFor) {
    while (teams[club].squad_size > 3) move_player(squad(club).back(), club, out_of_the_game);
    // With three players left, row 3 is empty and is passed over, so A changes places with C.
    change(2, {row(0), row(3), row(2), leave});
    EXPECT_EQ(line_up(), "CBA");

    while (teams[club].squad_size > 0) move_player(squad(club).back(), club, out_of_the_game);
    EXPECT_TRUE(play({click(160, 135), click(160, 170), leave}, select_players));
}

TEST_F(MatchSquadScreen, AnInjuredPlayerMustComeOffWhileHeCan) {
    squad(club)[7].injury_weeks = 1;
    EXPECT_EQ(change(0, {leave}), 0);
    const auto reminded = [&] { EXPECT_TRUE(was_printed("REPLACE INJURED PLAYER WITH SUBSTITUTE")); };
    // The first leave is refused with the reminder while substitutions remain. Bringing N on for
    // the injured H uses one of the two, and then the screen can close.
    EXPECT_EQ(change(2, {leave, reminded, row(13), row(7), leave}), 1);
}

} // namespace
