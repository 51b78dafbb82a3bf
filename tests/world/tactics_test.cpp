/*
 * Checks where a player may be placed in a formation and how his territory moves or is resized. A
 * slot holds his cell, then the territory's left, top, right and bottom edges, and all of these
 * must stay on a pitch of 16 by 24 cells.
 */
#include <gtest/gtest.h>

#include "world/tactics.h"

namespace {

TEST(Tactics, APlayerKeepsOffTheOutermostCellsAndThoseOfOthers) {
    formation_rec formation = preset_formations[0];
    for (const Cell cell : {Cell{0, 10}, {15, 10}, {7, 0}, {7, 23}, {12, 19}})
        EXPECT_FALSE(place_player(formation, 1, cell)) << cell.x << ", " << cell.y;
    // His own cell counts as free to him, and staying there changes nothing.
    EXPECT_TRUE(place_player(formation, 1, {4, 19}));
    EXPECT_EQ(formation, preset_formations[0]);

    EXPECT_EQ(outfield_player_at(formation, {12, 19}), 2);
    EXPECT_EQ(outfield_player_at(formation, {8, 23}), std::nullopt);
}

TEST(Tactics, ATerritoryFollowsItsPlayerAsFarAsThePitchGoes) {
    // The territory keeps its reach of 3 cells left, up and right and 5 down, then is cut at the
    // border. From {14, 22} the right edge would be 17 and the bottom 27, which become 15 and 23.
    const std::pair<Cell, formation_slot> moves[]{
        {{10, 13}, {10, 13, 7, 10, 13, 18}},
        {{14, 22}, {14, 22, 11, 19, 15, 23}},
        {{1, 1}, {1, 1, 0, 0, 4, 6}},
    };
    for (const auto& [cell, expected] : moves) {
        formation_rec formation = preset_formations[0];
        EXPECT_TRUE(place_player(formation, 4, cell));
        EXPECT_EQ(formation[4], expected);
    }
}

TEST(Tactics, ATerritoryRangesFromACellsMarginToTheWholePitch) {
    using enum EdgeMove;
    formation_slot slot{8, 12, 5, 9, 11, 17};
    const auto push = [&](std::initializer_list<EdgeMove> moves) {
        for (const EdgeMove move : moves)
            for (int click = 0; click < pitch_rows; ++click) move_edge(slot, move);
    };
    // Each edge is pushed more often than it can move. Inwards it stops one cell from the player,
    // outwards at the border.
    push({top_down, right_in, bottom_up, left_in});
    EXPECT_EQ(slot, (formation_slot{8, 12, 7, 11, 9, 13}));
    push({top_up, right_out, bottom_down, left_out});
    EXPECT_EQ(slot, (formation_slot{8, 12, 0, 0, 15, 23}));
}

} // namespace
