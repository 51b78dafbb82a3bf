/*
 * Plays scripted clicks and key presses through the formation screen, then compares the club's
 * books, the pointer state, the picture or the console log with the expected result. A script is a
 * list of steps run in order, and a lambda among them looks at the state at that moment. The
 * fixture starts the club on formation 0, so edits land in books.formations[0] until a script
 * chooses another.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "pc/console.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/formation.h"
#include "support/managed_club.h"
#include "world/kits.h"

namespace {

// Cells are 8 pixels wide and 7 high, so cell(8, 23) clicks at 140, 169.
Step cell(int x, int y) { return click(76 + 8 * x, 8 + 7 * y); }

class FormationEditor : public ManagedClub {
protected:
    FormationEditor() { teams[club].formation = 0; }

    const Step leave = click(300, 180);
};

TEST_F(FormationEditor, APlayerIsCarriedWithTheKeysAndDroppedOnAFreeCell) {
    const Step keeper = cell(8, 23);
    const Step taken_cell = click(64 + 8 * 12, 7 * 19);
    EXPECT_TRUE(play({keeper, cell(7, 7), cell(4, 19), taken_cell, "key left", "key home", "key left", "key f1", leave},
                     formation));
    formation_rec expected = preset_formations[0];
    // Only slot 1 may differ from the preset. Its first two numbers are the cell he was dropped
    // on, 10 across and 18 down.
    expected[1] = {10, 18, 6, 14, 13, 22};
    EXPECT_EQ(books.formations[0], expected);
    EXPECT_EQ(mouse_ptr_image, mouse_ptr_save);
    EXPECT_EQ(mlimit_right, 307);
}

TEST_F(FormationEditor, APresetOverwritesTheChosenFormationOnlyAfterAYes) {
    const Step copy_442 = click(280, 95);
    const auto unchanged = [&] { EXPECT_EQ(books.formations[2], preset_formations[2]); };
    EXPECT_TRUE(play({click(220, 38), copy_442, "key q", "key N", copy_442, "key y", unchanged, click(30, 160),
                      copy_442, "key y", leave},
                     formation));
    EXPECT_EQ(+teams[club].formation, 2);
    // Formation 2 is the chosen one by now and takes preset 5, while formation 0 must keep its own
    // cells.
    EXPECT_EQ(books.formations[2], preset_formations[5]);
    EXPECT_EQ(books.formations[0], preset_formations[0]);
    EXPECT_THAT(books.styles, testing::ElementsAre(0, 0, 2, 0));
}

TEST_F(FormationEditor, EachArrowMovesItsEdgeWhereverTheKeysPutThePointer) {
    const Step keepers_name = click(20, 12);
    const Step last_line = click(20, 87);
    Script script{click(230, 77), keepers_name, last_line, cell(8, 12)};
    for (int step = 0; step < 6; ++step) {
        // The click points shift by a pixel each round, from 93 to 98 for the upper arrow, so that
        // an arrow has to answer over its whole length.
        for (const Step& arrow : {click(232, 93 + step), click(244 + step, 109), click(232, 120 + step)})
            script.push_back(arrow);
    }
    script.insert(script.end(), {click(214, 109), click(20, 47), click(232, 105), click(237, 109), click(232, 113),
                                 click(226, 109), click(230, 77), leave});
    books.formations[0][5] = {13, 12, 10, 4, 15, 18};
    EXPECT_TRUE(play(script, formation));
    EXPECT_EQ(books.formations[0][4], (formation_slot{8, 12, 4, 3, 15, 23}));
    // One inward click on each edge turns 10, 4, 15, 18 into 11, 5, 14, 17.
    EXPECT_EQ(books.formations[0][5], (formation_slot{13, 12, 11, 5, 14, 17}));
}

TEST_F(FormationEditor, TheVisitorsWearTheirOwnKitAndEveryViewLeavesTheScreenAsItWas) {
    image_block before;
    // Has to be the first step, because the later checks compare with the picture it stores.
    const auto look_at_kit = [&] {
        before = get_image(0, 0, 319, 192);
        const auto own_shades = [](int colour) { return colour >= 247 && colour <= 250; };
        EXPECT_TRUE(std::ranges::any_of(get_image(128, 84, 151, 99).pixels, own_shades));
        // The palette holds three entries per colour, red first, so colour 247 begins at entry
        // 741.
        EXPECT_EQ(screen_palette[3 * 247], kit_colour[teams[club].away_kit][0].red);
    };
    const auto changed = [&] { EXPECT_NE(get_image(0, 0, 319, 192), before); };
    const auto as_before = [&] { EXPECT_EQ(get_image(0, 0, 319, 192), before); };
    EXPECT_TRUE(
        play({look_at_kit, click(230, 57), changed, "key space", click(230, 97), changed, click(5, 5), click(230, 77),
              cell(8, 12), changed, click(230, 77), click(245, 20), changed, click(220, 20), as_before, leave},
             formation));
}

TEST_F(FormationEditor, DoesNotOpenWithoutItsImages) {
    // A removed file stays away in the later passes, so the message for the newest one must come
    // even when others are gone too.
    for (const std::string name : {"FORMBTNS.DAT", "STYLBTNS.DAT", "PLYRGFX1.DAT"}) {
        std::filesystem::remove(name);
        EXPECT_TRUE(play({"key space"}, formation));
        EXPECT_THAT(pc::console_log(), testing::HasSubstr("UNABLE TO OPEN " + name + "."));
    }
}

} // namespace
