/*
 * Reshapes a formation by clicks on the squad screen, then sets up a match and asks who owns two
 * cells, so the edit has to reach the engine's map. The striker sent to the left wing must own
 * column 8 of row 0 and leave column 9 to nobody.
 */
#include "match/engine/set_up.h"
#include "match/engine/zones.h"
#include "screens/squad.h"
#include "support/match_day.h"

namespace {

using ManagersChoices = MatchDayTest;

TEST_F(ManagersChoices, TheMatchUsesTheFormationAsItWasReshaped) {
    teams[human_club].formation = 0;
    const Step third_formation = click(220, 38);
    const Step copy_541 = click(280, 127);
    const Step lone_striker = click(140, 29);
    const Step left_wing = click(72, 14);
    EXPECT_TRUE(play(
        {click(290, 40), third_formation, copy_541, "key y", lone_striker, left_wing, click(300, 180), click(215, 175)},
        select_players));

    set_up_match(human_club, computer_club);
    constexpr int striker = 8;
    EXPECT_EQ(cell_owner(side_a, {8, 0}), striker);
    EXPECT_EQ(cell_owner(side_a, {9, 0}), no_owner);
}

} // namespace
