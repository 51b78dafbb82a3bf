/*
 * Checks how the match sprites are cut out of their pictures, chosen and drawn. MqOpenAll loads
 * the pictures and fills a store of trimmed images, each with an offset that centres it on a
 * slot's position. Drawing takes position, frame and direction from the slot globals and writes to
 * a back buffer that is reached through the page frame. The tests look for an image's pixels
 * there. The last ones make the loading fail and check that it can still be closed.
 */
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "hand_over.h"
#include "match/anim/anim.h"
#include "match/anim/drawing.h"
#include "match/anim/set_up.h"
#include "match/anim/sprites.h"
#include "pc/console.h"
#include "pc/equipment.h"
#include "platform/emm.h"
#include "platform/screen.h"
#include "support/machine.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int ball_image = 32;

class Sprites : public MachineTest {
protected:
    // The back buffer holds the image there, wherever it is not see-through.
    static bool shows(int image, Point corner) {
        // Nothing is cut here, so the image must lie wholly on the screen. Colour 0 is see-through
        // and skipped, which is why something drawn over the image makes this false.
        const formats::ImageView block = sprite_image(image);
        for (int y = 0; y < block.height; ++y) {
            for (int x = 0; x < block.width; ++x) {
                const int shown = page_frame()[(corner.y + y) * screen_width + corner.x + x];
                if (block.at(x, y) != 0 && block.at(x, y) != shown) return false;
            }
        }
        return true;
    }

    // A slot's position is the middle of its sprite; the image's own offset leads from there to
    // its left top corner.
    static bool shows_centred(int image, int slot) {
        return shows(image, {MQ_x[slot] + MQ_xo[image], MQ_y[slot] + MQ_yo[image]});
    }

    // Erasing restores the background first, so that nothing of an earlier picture can pass for a
    // sprite of this one.
    static void compose() {
        MqErasePlayers();
        MqDrawSprites();
    }

    // One player on each side: slot 3 is in the first and slot 4 in the second. A failed assertion
    // leaves only this function, not the test that called it.
    static void open_scene() {
        ASSERT_TRUE(MqOpenAll());
        hand_over(0, {{2, 5}}, {{12, 5}});
        set_up_scene();
    }
};

} // namespace

// An image keeps the rows from the first to the last with something in them, and its offset is
// minus half the height, rounded towards 0: 31 rows give -15. Colour 64 counts as blank, so the
// last case has nothing to keep and is left with one empty row.
TEST_F(Sprites, AreTrimmedOfBlankRowsAndCentred) {
    const struct {
        int first_row, last_row, colour, height, y_offset;
    } cases[] = {{0, 31, 1, 32, -16}, {1, 31, 1, 31, -15}, {4, 9, 33, 6, -3}, {4, 9, 64, 1, 0}};
    std::array<std::uint8_t, 32 * 32 + 2> room{};
    for (const auto& each : cases) {
        screen_fill(0);
        plot_pixel(45, 10 + each.first_row, each.colour);
        plot_pixel(46, 10 + each.last_row, each.colour);
        // All 32 columns are kept and two bytes for the size are added, so 6 rows take 194 bytes.
        EXPECT_EQ(MqCreateImage({40, 10, 32, 32}, 0, room), 32 * each.height + 2);
        EXPECT_EQ(sprite_image(0).at(5, 0), each.height > 1 ? each.colour : 0);
        EXPECT_EQ((Point{MQ_xo[0], MQ_yo[0]}), (Point{-16, each.y_offset}));
    }
}

TEST_F(Sprites, CanBeCutIntoBitPlanes) {
    plot_pixel(10, 10, 0b00101);
    plot_pixel(19, 10, 0b10001);
    // Twelve pixels take two bytes in each of five planes, the lowest first. The first pixel, 5,
    // sets the top bit in planes 0 and 2. The tenth, 17, sets the second bit of the second byte in
    // planes 0 and 4.
    EXPECT_THAT(MqGetImageAmiga({10, 10, 12, 1}), ElementsAre(0x80, 0x40, 0, 0, 0x80, 0, 0, 0, 0, 0x40));
}

TEST_F(Sprites, OfPlayersAreAllOfOneHeightAndWearOnlyTheirOwnKit) {
    ASSERT_TRUE(MqOpenAll());
    for (int i = 0; i < 32; ++i) {
        // Each side has 32 images, four frames in eight directions; one set starts at 0 and the
        // other at 55. The kits start at colours 16 and 20, and the fourth colour of each tells
        // them apart.
        for (const auto& [image, own_kit, other_kit] : {std::array{i, 16, 20}, std::array{55 + i, 20, 16}}) {
            const formats::ImageView block = sprite_image(image);
            EXPECT_EQ(block.height, sprite_image(0).height) << image;
            EXPECT_GT(std::ranges::count(block.pixels, own_kit + 3), 0) << image;
            EXPECT_EQ(std::ranges::count(block.pixels, other_kit + 3), 0) << image;
        }
    }
}

TEST_F(Sprites, AreChosenByTypeFrameAndDirection) {
    open_scene();
    MQ_frame[3] = 2;
    MQ_direction[3] = facing_left;
    MQ_frame[4] = 3;
    MQ_direction[4] = facing_down_right;
    keeper_pose = KeeperPose::diving_right;
    MQ_frame[keeper_slot] = 2;
    set_position(keeper_slot, {160, 40});
    set_position(ball_slot, {100, 60});
    MQ_frame[ball_slot] = 5;
    set_position(shadow_slot, {120, 80});
    compose();
    // The image is the start of the set, plus eight for each frame, plus the direction counted
    // clockwise from up. Left is 6, so frame 2 gives 16 + 6 in the set at 55, and down right is 3,
    // so frame 3 gives 24 + 3 in the set at 0.
    EXPECT_TRUE(shows_centred(55 + 16 + 6, 3));
    EXPECT_TRUE(shows_centred(24 + 3, 4));
    EXPECT_TRUE(shows_centred(52, keeper_slot));
    EXPECT_TRUE(shows_centred(ball_image + 5, ball_slot));
    EXPECT_TRUE(shows_centred(40, shadow_slot));

    // The player stands right at the goal, so the frame is whole only if it is drawn after him.
    set_position(4, {135, 14});
    compose();
    EXPECT_TRUE(shows(54, {128, 9})) << "the goal's frame covers a player";
}

TEST_F(Sprites, OfAPlayerWhoWaitsOnTheBallLeaveItsMiddleInSight) {
    open_scene();
    constexpr Point spot{200, 100};
    const auto middle = [&] {
        compose();
        return page_frame()[spot.y * screen_width + spot.x];
    };
    set_position(ball_slot, spot);
    MQ_frame[ball_slot] = 0;
    // Taken with the ball alone on the spot, before the player is put there as well.
    const int ball = middle();
    set_position(4, spot);
    MQ_frame[4] = 0;
    for (int direction = facing_up; direction <= facing_up_left; ++direction) {
        MQ_direction[4] = static_cast<Direction>(direction);
        EXPECT_EQ(middle(), ball) << direction;
    }
}

TEST_F(Sprites, ShowACaughtBallOnTheSideOfTheDive) {
    open_scene();
    MQ_caught = true;
    set_position(keeper_slot, {160, 28});
    set_position(ball_slot, {100, 60});
    keeper_pose = KeeperPose::diving_right;
    compose();
    // The ball goes by the keeper's position, not its own: at his middle for a dive to the right
    // and 16 columns further left for the other. Its own slot must stay empty.
    EXPECT_TRUE(shows(ball_image, {160, 28}));
    keeper_pose = KeeperPose::diving_left;
    compose();
    EXPECT_TRUE(shows(ball_image, {144, 28}));
    EXPECT_FALSE(shows_centred(ball_image, ball_slot));
}

TEST_F(Sprites, DoNotWrapRoundTheEdgeNorShowBelowTheStage) {
    open_scene();
    const auto pixels_drawn = [](Point position, int left, int right) {
        // Maps the screen before clearing it, because the page frame shows whatever was mapped
        // last. With the page at 0 and a single sprite drawn, the pixels left are that sprite's.
        emm_map_four(screen_bank);
        std::ranges::fill(page_frame(), 0);
        set_position(3, position);
        MqDrawSprite(3);
        int count = 0;
        for (int i = 0; i < screen_size; ++i)
            if (page_frame()[i] != 0 && i % screen_width >= left && i % screen_width <= right) ++count;
        return count;
    };
    // The sprite's right half is off the screen. Without a cut it would go on at the left edge of
    // the next row, which the second count looks for.
    EXPECT_GT(pixels_drawn({319, 80}, 300, 319), 0);
    EXPECT_EQ(pixels_drawn({319, 80}, 0, 299), 0);
    // The sprite is 32 wide and centred on column 1, so it reaches column 16 at most; anything
    // from 20 on has wrapped round.
    EXPECT_EQ(pixels_drawn({1, 1}, 20, 319), 0);
    // Row 159 is the last on the stage. A sprite centred there still shows its upper half, and one
    // row lower it isn't drawn at all.
    EXPECT_GT(pixels_drawn({100, 159}, 0, 319), 0);
    EXPECT_EQ(pixels_drawn({100, 160}, 0, 319), 0);
}

TEST_F(Sprites, AreRefusedWhenAPictureIsMissing) {
    for (const std::string name : {"PITCH.LBM", "TEAMA.LBM", "GOALIE.LBM", "TEAMB.LBM"}) {
        // One picture at a time is taken away and put back, so each failure comes from that
        // picture alone and at a different point in the loading. Closing after each must cope with
        // a store that is partly filled.
        std::filesystem::rename(name, "away");
        EXPECT_TRUE(play({"key a", "key a"}, [&] { EXPECT_FALSE(MqOpenAll()) << name; }));
        std::filesystem::rename("away", name);
        MqCloseAll();
    }
}

TEST_F(Sprites, AreRefusedWhenTheyOverflowTheStore) {
    std::filesystem::remove("TEAMB.LBM");
    // The pitch has few blank rows to trim, so cutting players out of it gives far more bytes than
    // the real team picture.
    std::filesystem::copy_file("PITCH.LBM", "TEAMB.LBM");
    EXPECT_FALSE(MqOpenAll());
    MqCloseAll();
    // Closing twice must do no harm, and the store must really give its memory back, not just be
    // emptied.
    MqCloseAll();
    EXPECT_EQ(MQ_gmem.capacity(), 0);
}

TEST_F(Sprites, AreRefusedWhenThereIsNoMemoryForTheStore) {
    pc::equipment().allocation.arm(2); // the first is the pitch's file
    EXPECT_TRUE(play({"key a"}, [] { EXPECT_FALSE(MqOpenAll()); }));
    EXPECT_THAT(pc::console_log(), HasSubstr("NO MEMORY FOR ANIM GRAPHICS !\nCORELEFT = "));
    EXPECT_EQ(pc::get_video_mode(), pc::text_mode);
}
