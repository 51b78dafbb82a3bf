/*
 * Tests printing in the proportional, the 16 by 16 and the 8 by 8 fonts. Expected pictures are
 * drawn with simpler calls or cut straight from the font, then compared with what the call under
 * test leaves on the screen. Some tests put known pixels into a font, so that a colour read back
 * tells where in the font it came from.
 */
#include "fixture.h"
#include "pc/console.h"
#include "platform/emm.h"
#include "support/other_settings.h"

namespace {

class Text : public PlatformTest {
protected:
    static image_block drawn(const std::function<void()>& print) {
        // Gives each picture the same background, so that the results of two calls can be compared
        // whole.
        screen_fill(200);
        print();
        return whole_screen();
    }
};

TEST_F(Text, PaperInkAndStepColourTheGlyph) {
    propfont = image_block(screen_width, prop_glyph_height, prop_font_paper);
    for (int row = 0; row < prop_glyph_height; ++row) propfont.at(5, row) = 9; // the first column of B

    struct Case {
        int bg, fg, step, key, top_ink, bottom_ink, paper;
    };
    // A's cell is 5 wide, so B's inked column lands on x 15. A step of 1 takes the ink from 32 to
    // 36 in four rows. A bg of -1 leaves the 200 behind, an fg of -1 keeps the font's 9, and a key
    // of -1 copies the font's pixels whatever the other colours are.
    for (const Case c : {Case{3, 32, 1, 15, 32, 36, 3}, Case{-1, 32, 0, 15, 32, 32, 200},
                         Case{-1, -1, 0, 15, 9, 9, 200}, Case{3, 32, 1, -1, 9, 9, 15}}) {
        screen_fill(200);
        EXPECT_EQ(print_colstringprop(10, 20, "Ab", c.bg, c.fg, c.step, c.key), 10);
        EXPECT_EQ(get_pixel(15, 20), c.top_ink);
        EXPECT_EQ(get_pixel(15, 24), c.bottom_ink);
        EXPECT_EQ(get_pixel(16, 22), c.paper);
    }
}

TEST_F(Text, BigGlyphsComeFromTheirCells) {
    screen_fill(200);
    print_string16by16(100, 50, "v9", no_colour);
    EXPECT_EQ(get_image(100, 50, 115, 65), get_image_from(bigfont.pixels, 16, 16, 31, 31));
    EXPECT_EQ(get_image(116, 50, 131, 65), get_image_from(bigfont.pixels, 96, 32, 111, 47));
    EXPECT_EQ(drawn([] { print_string16by16(0, 0, " @\x9c"); }), drawn([] {}));
}

TEST_F(Text, RightJustifiedTextStopsAtTheLeftEdge) {
    EXPECT_EQ(prop_string_length("A1 ."), 19);
    // 19 pixels ending at 50 start at 31. Ending at 10 they would start at -9, and are moved to 0
    // instead.
    EXPECT_EQ(drawn([] { print_text_right(50, 9, "A1 .", 1); }), drawn([] { print_text(31, 9, "A1 .", 1); }));
    EXPECT_EQ(drawn([] { print_text_right(10, 9, "A1 .", 1); }), drawn([] { print_text(0, 9, "A1 .", 1); }));
    EXPECT_EQ(drawn([] { rj_print16by16(20, 9, "AB"); }), drawn([] { print_string16by16(0, 9, "AB"); }));
}

TEST_F(Text, ALimitedStringOfAnyLengthIsCutAndItsFieldCleared) {
    PrintedText seen;
    text_observer = [&](const PrintedText& text) { seen = text; };
    screen_fill(200);
    print_limited_string(5, 10, std::string(5000, 'A'), 23, 32, 7, 1);

    // Four letters of 5 pixels fit in 23; a fifth would need 25. The field covers columns 5 to 28,
    // and the part that the letters leave is filled with 7.
    EXPECT_EQ(seen.text, "AAAA");
    EXPECT_GT(seen.width, seen.room);
    EXPECT_EQ(get_image(25, 10, 28, 14), image_block(4, 5, 7));
    EXPECT_EQ(count_of(200), screen_size - 24 * 5);
}

TEST_F(Text, TheDanishBuildMakesItsThreeLetters) {
    EXPECT_EQ(prop_string_length("AE*"), 16);
    OtherSettings danish;
    danish.settings().danish_letters = true;
    load_fonts();

    EXPECT_EQ(prop_string_length("aE*"), 14);
    EXPECT_EQ(propfont.at(formats::prop_cell('0').x + 3, 1), 31);
    EXPECT_EQ(drawn([] { print_text(9, 2, "*", 1); }), drawn([] { print_text(9, 2, "A", 1); }));
    // At row 3 the letter is an A one row lower, with its last row cut off and a dot above it. At
    // row 2 it is a plain A.
    EXPECT_EQ(drawn([] { print_text(9, 3, "*", 1); }), drawn([] {
                  print_text(9, 4, "A", 1);
                  filled_rectangle(9, 8, 14, 8, 200);
                  plot_pixel(11, 3, 1);
              }));
    EXPECT_EQ(drawn([] { print_string16by16(0, 0, "AE"); }), drawn([] {
                  print_char16by16(0, 0, 'A');
                  print_char16by16(9, 0, 'E');
              }));
}

TEST_F(Text, AnOpaqueStringIsTheFontsOwnPixelsAndGoesToTheScreen) {
    // Sent elsewhere on purpose: the string must reach the screen all the same.
    text_destination = page_frame();
    screen_fill(200);
    EXPECT_EQ(print_stringprop(7, 9, "abc"), 15);
    EXPECT_EQ(get_image(7, 9, 21, 13), get_image_from(propfont.pixels, 0, 0, 14, 4));
    EXPECT_EQ(count_of(200), screen_size - 15 * 5);
}

TEST_F(Text, TheSmallFontDrawsOnceItIsGivenRows) {
    EXPECT_EQ(drawn([] { print_string8by8(0, 0, "A"); }), drawn([] {}));

    weefont = image_block(screen_width, 8);
    // Each cell of 8 columns is filled with its own number, so the colour read back names the cell
    // that a character chose.
    for (int i = 0; i < std::ssize(weefont.pixels); ++i) weefont.pixels[i] = i % screen_width / 8;
    print_string8by8(4, 3, "aZ_ 5");
    int x = 4;
    for (const int glyph : {0, 25, 30, 26, 27}) {
        EXPECT_EQ(get_image(x, 3, x + 7, 10), image_block(8, 8, glyph));
        x += 8;
    }
}

TEST_F(Text, AFontThatIsCutShortEndsTheProgram) {
    write_file("SHORT.DAT", {5, 1, 2, 3});
    play({"key a"}, [] { load_rows("SHORT.DAT"); });
    EXPECT_EQ(exit_code, 10);
    EXPECT_EQ(pc::console_log(), "FILE ERROR READING AN IMAGE.\n");
}

} // namespace
