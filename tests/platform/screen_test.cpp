/*
 * Tests drawing and wiping on a 320 by 200 screen, the loading of images and the change of video
 * mode. The drawing tests read pixels back or count those of one colour. The sums in their
 * expectations are the pixel counts of the shapes after clipping.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "fixture.h"
#include "pc/console.h"
#include "pc/equipment.h"
#include "platform/emm.h"

namespace {

using Screen = PlatformTest;
using testing::EndsWith;

TEST_F(Screen, BlocksAreClippedOnEverySideWithoutShearing) {
    image_block block(20, 10);
    // The pixels run from 1 to 200, so none is 0 and no two are alike: a sheared copy or a second
    // masked pixel would show.
    std::iota(block.pixels.begin(), block.pixels.end(), 1);

    put_image(310, 195, block);
    EXPECT_EQ(get_pixel(319, 199), block.at(9, 4));
    EXPECT_EQ(count_of(0), screen_size - 50);
    EXPECT_EQ(get_image(310, 195, 329, 204).at(9, 4), block.at(9, 4));

    // Columns 5 to 19 and rows 2 to 9 stay visible, 15 by 8. The pixel left out, block.at(6, 2),
    // would land on (1, 0).
    palmask_put_image(-5, -2, block, block.at(6, 2));
    EXPECT_EQ(get_pixel(0, 0), block.at(5, 2));
    EXPECT_EQ(get_pixel(1, 0), 0);
    EXPECT_EQ(count_of(0), screen_size - 50 - (15 * 8 - 1));
}

TEST_F(Screen, NothingIsDrawnOutsideTheBuffer) {
    // The buffer has exactly the size of the screen, so a stray write falls outside its allocation
    // instead of into spare room.
    Bytes exact(screen_size);
    frontscreen = text_destination = exact;
    const image_block block(30, 30, 7);
    for (const int x : {-400, -30, -3, 310, 320, 900}) {
        for (const int y : {-400, -30, -3, 197, 200, 900}) {
            put_image(x, y, get_image(x, y, x + 40, y + 40));
            put_image(x, y, block);
            palmask_put_image(x, y, block, 0);
            filled_rectangle(x, y, x + 20, y + 20, 1);
            empty_rectangle(x, y, x + 20, y + 20, 1);
            print_string16by16(x, y, "AB");
            print_limited_string(x, y, "ABC", 40, 1, 2);
        }
    }
    EXPECT_EQ(get_image(45, 45, 300, 190), image_block(256, 146));
}

TEST_F(Screen, AnOutlineHasItsBottomOneRowLowAndItsSidesInTheTextDestination) {
    // Rows 10 and 21 take 11 pixels each, and the two sides fill rows 11 to 20 between them.
    empty_rectangle(10, 10, 20, 20, 5);
    EXPECT_EQ(count_of(5), 2 * 11 + 2 * 10);
    EXPECT_EQ(get_pixel(15, 21), 5);
    EXPECT_EQ(get_pixel(15, 20), 0);

    text_destination = page_frame();
    empty_rectangle(10, 10, 20, 20, 6);
    EXPECT_EQ(count_of(6), 2 * 11);
    EXPECT_EQ(std::ranges::count(page_frame(), 6), 2 * 10);

    Bytes buffer(screen_size);
    empty_rectangle_to(buffer, 10, 10, 20, 20, 7);
    EXPECT_EQ(std::ranges::count(buffer, 7), 2 * 11 + 2 * 10);
}

TEST_F(Screen, TheWipesCloseInOnTheMiddle) {
    screen_fill(3);
    shrink_wipe(1);
    EXPECT_EQ(count_of(3), 0);

    // Its last outline has its bottom edge one row low, like all, and so misses the inside of row 100.
    screen_fill(3);
    double_shrink_wipe(1);
    filled_rectangle(100, 100, 219, 100, 0);
    EXPECT_EQ(count_of(3), 0);
}

TEST_F(Screen, ImageFilesLoadOrEndTheProgram) {
    write_file("BLOCKS.DAT", {1, 2, 7, 8, 1, 1, 9, 2, 2, 1});
    EXPECT_FALSE(load_images("NONE.DAT", 1));
    EXPECT_EQ(load_images("BLOCKS.DAT", 2).value().at(1), image_block(1, 1, 9));

    // A third block is asked for where the data gives out. That ends the program, unlike a missing
    // file, which just yields nothing.
    play({[] { EXPECT_EQ(pc::console_log(), "FILE ERROR READING AN IMAGE.\n"); }, "key a"},
         [] { load_images("BLOCKS.DAT", 3); });
    EXPECT_EQ(exit_code, 10);

    pc::equipment().allocation.arm(1);
    play({}, [] { load_images("BLOCKS.DAT", 1); });
    EXPECT_EQ(exit_code, 10);
    EXPECT_THAT(pc::console_log(), EndsWith("UNABLE TO ALLOCATE MEMORY\n"));
}

TEST_F(Screen, AModeThatCannotBeSetIsReported) {
    old_video_mode();
    pc::equipment().vga = false;
    video_mode(pc::graphics_mode);
    EXPECT_EQ(pc::get_video_mode(), pc::text_mode);
    EXPECT_EQ(pc::console_log(), "UNABLE TO GET DESIRED VIDEO MODE.\n");
}

} // namespace
