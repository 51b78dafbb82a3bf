/*
 * Tests loading, fading, dimming and the rain effect with the fixture's single-colour pictures.
 * Two palettes matter: screen_palette holds the colours that belong to the picture, while pc::dac
 * holds what is shown now, so a faded picture differs between them. Palette bytes of 255 and 64
 * become 63 and 16 at the DAC's six bits.
 */
#include <gmock/gmock.h>

#include "fixture.h"
#include "pc/console.h"
#include "pc/timer.h"
#include "platform/emm.h"

namespace {

using Pictures = PlatformTest;

TEST_F(Pictures, AChangeOfScreenFadesOneStepInEachFrame) {
    display_lbm("RED.DAT");
    std::vector<int> levels;
    // A frame lasts about 14 ms, so starting 7 ms in takes each sample near the middle of a frame.
    Script script{"run 7"};
    for (int frame = 0; frame < 9; ++frame) {
        script.emplace_back([&] { levels.push_back(pc::dac()[3 * get_pixel(0, 0)]); });
        script.emplace_back("run 14");
    }
    const auto start = pc::milliseconds();
    EXPECT_TRUE(play(script, [] { fade_pic_swap("BLUE.DAT"); }));

    // The level drops by 20 a frame from 63 and stops at 0. The pixel then belongs to the new
    // picture, whose colour rises by the same step.
    EXPECT_THAT(levels, testing::ElementsAre(63, 43, 23, 3, 0, 0, 20, 40, 60));
    EXPECT_EQ(pc::dac(), screen_palette);
    EXPECT_EQ(count_of(2), screen_size);
    EXPECT_LT(pc::milliseconds() - start, 250);
}

TEST_F(Pictures, WithoutAFadeUpThePictureStandsInTheDarkAndStaysInItsBank) {
    display_lbm("RED.DAT");
    fade_pic_swap("BLUE.DAT", no_fade);
    EXPECT_EQ(pc::dac(), Palette{});
    // Entry 6 is the red of colour 2. The true palette is kept although the screen is dark.
    EXPECT_EQ(screen_palette[6], 63);

    clear_screen();
    restore_screen(picture_bank);
    EXPECT_EQ(count_of(2), screen_size);
}

TEST_F(Pictures, OneCanBeFadedInAndOutAroundAClickOrAPause) {
    const auto lit = [] {
        EXPECT_EQ(count_of(1), screen_size);
        EXPECT_EQ(pc::dac()[3], 63);
    };
    // A wait of -1 lasts until a press; a positive one counts tenths of a second, so the 7 below
    // gives 700 ms.
    EXPECT_TRUE(play({lit, "click 9 9"}, [] { fade_display_lbm("RED.DAT", -1, fade_step, fade_step); }));
    EXPECT_EQ(pc::dac(), Palette{});

    const auto start = pc::milliseconds();
    fade_display_lbm("BLUE.DAT", 7, no_fade, no_fade);
    EXPECT_NEAR(pc::milliseconds() - start, 700, 1);
    EXPECT_EQ(count_of(2), screen_size);
    EXPECT_EQ(pc::dac(), Palette{});
}

TEST_F(Pictures, DimmingAndLightingShowOnlyIfItIsTheScreensPalette) {
    display_lbm("RED.DAT");
    // Equal in content but a separate object, so dimming it must not reach the screen.
    Palette other = screen_palette;
    dim_palette(other);
    EXPECT_EQ(other[3], 31);
    EXPECT_EQ(pc::dac()[3], 63);
    dim_palette(screen_palette);
    EXPECT_EQ(pc::dac(), other);
    light_palette(screen_palette);
    // Dimming halves 63 to 31 and lighting doubles that to 62, so the lowest bit is lost.
    EXPECT_EQ(pc::dac()[3], 62);
}

TEST_F(Pictures, AMissingOneGivesThreeMessagesEachWithItsKey) {
    const auto swap = [] { fade_pic_swap("NONE.DAT"); };
    EXPECT_TRUE(play({"type ab", [] {}, "key c"}, swap));
    EXPECT_EQ(pc::console_log(),
              "ERROR OPENING FILE NONE.DAT.\nUNABLE TO ALLOCATE MEMORY\nUNABLE TO LOAD LBM FILE.\n\n");
}

TEST_F(Pictures, ADamagedOneChangesNothing) {
    Bytes cut_short = picture(2);
    cut_short.resize(cut_short.size() - 10);
    Bytes no_palette = picture(2);
    // Byte 28 is the first letter of the palette chunk's name, so the chunk is no longer
    // recognised.
    no_palette[28] = 'X';
    Bytes long_file = picture(2);
    long_file.resize(70'000);

    display_lbm("RED.DAT");
    const Palette red = screen_palette;
    // The fourth picture has 201 rows, one more than the screen.
    for (const Bytes& file : {cut_short, no_palette, long_file, picture(2, 201), Bytes{}}) {
        write_file("BAD.DAT", file);
        EXPECT_TRUE(play({"key a", [] {}, "key b"}, [] { display_lbm("BAD.DAT"); }));
        EXPECT_EQ(count_of(1), screen_size);
        EXPECT_EQ(screen_palette, red);
    }
}

TEST_F(Pictures, TheRainSettlesFromTheBottomForASecondAndAHalf) {
    Bytes file = picture(1);
    // Walks back from the last byte, which is the colour of the last run. Four runs of 80 pixels
    // make a row, so each row takes its own number as its colour, 199 at the bottom.
    for (int run = 0; run < 4 * screen_height; ++run) file[file.size() - 1 - 2 * run] = 199 - run / 4;
    write_file("ROWS.DAT", file);

    const auto half_way = [] {
        EXPECT_EQ(get_pixel(0, 150), 150);
        // At 720 of 1500 ms about 96 rows have settled from the bottom. The space above shows the
        // row now falling, near number 100, right up to the top.
        EXPECT_NEAR(get_pixel(0, 0), 100, 10);
    };
    EXPECT_TRUE(play({"run 720", half_way}, [] { rain_on("ROWS.DAT", 20, 0); }));
    EXPECT_EQ(get_pixel(0, 3), 3);
    // The rain takes 1500 ms, and the argument 20 adds a pause of 2000.
    EXPECT_NEAR(pc::milliseconds(), 1500 + 2000, 100);
}

} // namespace
