/*
 * Checks the drawing library pixel by pixel on a 320 by 200 screen of one byte per pixel. Simple
 * shapes are compared with counts and colours worked out by hand. Text helpers are compared with
 * plainer calls that should leave the same picture, each side drawn on a black screen by drawn_by,
 * which then restores the old one.
 */
#include "launcher/fixture.h"

using namespace qrv;

namespace {

using Drawing = LibraryTest;

TEST_F(Drawing, ClipsAnImageAtEveryEdge) {
    // Width 3, height 2, then the rows 1 2 3 and 4 0 6. At (-2, -1) only the last pixel, 6, is on
    // the screen, and at (319, 199) only the first, 1.
    const FileBytes image{3, 2, 1, 2, 3, 4, 0, 6};
    maskto_put_image(gfx_out, -2, -1, image, no_colour);
    maskto_put_image(gfx_out, 319, 199, image, no_colour);
    for (const auto& [x, y] : {std::pair{-3, 9}, {320, 9}, {9, -2}, {9, 200}})
        maskto_put_image(gfx_out, x, y, image, 0);
    EXPECT_EQ(pixel(0, 0), 6);
    EXPECT_EQ(pixel(319, 199), 1);
    EXPECT_EQ(count_of(0), 64000 - 2);

    cls(9);
    maskto_put_image(gfx_out, 10, 10, image, 0);
    // With no_colour the image's 0 is painted too; with 0 as the mask the background's 9 shows
    // through.
    maskto_put_image(gfx_out, 20, 10, image, no_colour);
    EXPECT_EQ(pixel(11, 11), 9);
    EXPECT_EQ(pixel(21, 11), 0);
}

TEST_F(Drawing, TakesAndFlipsAnImage) {
    for (int y = 198; y < 200; ++y) plot_pixel(319, y, y);
    EXPECT_EQ(plot_pixel(319, 197, 5), 0);
    // Corners are inclusive, so this is 2 columns by 3 rows and takes 2 + 6 = 8 bytes. Column 320
    // is off the screen and reads as 0. The 3 by 3 image below would need 11 bytes.
    FileBytes image(get_image_size(319, 197, 320, 199));
    get_image(319, 197, 320, 199, image);
    y_flip_image(image);
    EXPECT_EQ(image, (FileBytes{2, 3, 199, 0, 198, 0, 5, 0}));
    EXPECT_EQ(fatal_message([&] { get_image(0, 0, 2, 2, image); }), "Image too large for its block!");
}

TEST_F(Drawing, ClipsRectangles) {
    struct Case {
        decltype(&filled_rectangle) draw;
        int x1, y1, x2, y2, pixels;
    };
    // Corners are inclusive: 2 to 318 is 317 columns and 88 to 103 is 16 rows. The outline from
    // (-5, 190) is cut to 11 by 10 and closed along the screen's edge, 22 + 20 - 4 = 38 pixels.
    // The last two outlines, 322 columns wide and 201 rows high, draw nothing.
    for (const Case& c : {Case{filled_rectangle, 2, 88, 318, 103, 317 * 16},
                          {filled_rectangle, -10, -10, 5, 5, 36},
                          {filled_rectangle, 310, 195, 900, 900, 50},
                          {filled_rectangle, 9, 9, 8, 20, 0},
                          {empty_rectangle, 10, 10, 20, 20, 40},
                          {empty_rectangle, -5, 190, 10, 250, 38},
                          {empty_rectangle, -1, 10, 320, 20, 0},
                          {empty_rectangle, 10, 0, 20, 200, 0}}) {
        EXPECT_EQ(std::ranges::count(drawn_by([&] { c.draw(c.x1, c.y1, c.x2, c.y2, 7); }), 7), c.pixels)
            << c.x1 << ' ' << c.y1;
    }
}

TEST_F(Drawing, PlotsALineColumnByColumn) {
    line(0, 0, 10, 5, 7);
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(pixel(x, (x + 1) / 2), 7) << x;
    EXPECT_EQ(count_of(7), 11);
    EXPECT_EQ(drawn_by([] { line(10, 5, 0, 0, 7); }), snapshot());
    // With one pixel per column a line moves at most one row per step, so three steps up from row
    // 50 end at 47.
    EXPECT_EQ(drawn_by([] { line(0, 50, 3, 0, 7); }), drawn_by([] { line(0, 50, 3, 47, 7); }));
    EXPECT_EQ(std::ranges::count(drawn_by([] { line(-50, 199, 400, 199, 7); }), 7), 320);
}

TEST_F(Drawing, FadesInBlocksOfARetrace) {
    const Buffer palette = screen_palette.bytes();
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = i % 64;
    const auto frames_of = [](const std::function<void()>& fade) {
        // Dividing both times first counts the frame boundaries passed, wherever in a frame the
        // fade began.
        const host::Time start = host::now();
        fade();
        return host::now() / host::frame_time - start / host::frame_time;
    };
    // The brightest value is 63, so steps of 10 take seven rounds and steps of 20 take four, each
    // lasting eight retraces.
    EXPECT_EQ(frames_of([] { fade_up256(screen_palette, 10); }), 7 * 8);
    EXPECT_TRUE(std::ranges::equal(pc::dac(), palette));
    EXPECT_EQ(frames_of([] { fade_down256(screen_palette, 20); }), 4 * 8);
    EXPECT_EQ(std::ranges::max(pc::dac()), 0);
    EXPECT_EQ(palette[63], 63);
}

TEST_F(Drawing, ColoursAGlyph) {
    // An A of one column of ink, in the font's colour 9.
    std::ranges::fill(weefont, 0);
    for (int row = 0; row < 5; ++row) weefont[320 * row] = 9;
    struct Case {
        int background, foreground, step, mask, ink, paper;
    };
    // Row 14 is the glyph's fifth, so the ink is 40 + 4 * 2 = 48. A background of -1 leaves the
    // screen's 1, a foreground of -1 keeps the font's 9, and a mask of -1 copies the glyph as it
    // is, zeros included.
    for (const Case& c : {Case{3, 40, 2, 0, 48, 3}, {-1, 40, 0, 0, 40, 1}, {3, -1, 0, 0, 9, 3}, {3, 40, 2, -1, 9, 0}}) {
        cls(1);
        EXPECT_EQ(print_colcharwee(10, 10, 'a', c.background, c.foreground, c.step, c.mask), 4);
        EXPECT_EQ(std::pair(pixel(10, 14), pixel(13, 14)), std::pair(c.ink, c.paper));
        EXPECT_EQ(pixel(14, 14), 1);
    }
}

TEST_F(Drawing, PlacesText) {
    const auto wee = [](int x, int y, std::string_view text) { print_colstringwee(x, y, text, -1, 15, 0, 0); };
    const auto expect_alike = [](const std::function<void()>& draw, const std::function<void()>& plainly) {
        // The second condition fails a pair that draws nothing at all.
        EXPECT_TRUE(drawn_by(draw) == drawn_by(plainly) && drawn_by(draw) != snapshot());
    };
    // Five letters of 4 pixels would start at -10, so the text is moved to column 0.
    expect_alike([] { rj_printwee(10, 5, "ABCDE", -1, 15, 0, 0); }, [&] { wee(0, 5, "abcde"); });
    expect_alike([] { rj_print(50, 5, "I.", -1, 7, 1, 15); }, [] { print_colstringprop(43, 5, "I.", -1, 7, 1, 15); });
    expect_alike([] { rj_print16by16(330, 190, "go", 0); }, [] { print_string16by16(298, 190, "GO", 0); });
    expect_alike([] { EXPECT_EQ(vert_print_wee(5, 5, "AB", -1, 15, 0, 0), 12); },
                 [&] { wee(5, 5, "A"), wee(5, 11, "B"); });
    expect_alike([] { print_limited_string(5, 5, "ABCDE", 12, 15, 0, 0); }, [&] { wee(5, 5, "ABC"); });
    expect_alike([] { print_limited_string(5, 5, "AB", 20, 15, 3, 0); },
                 [&] { filled_rectangle(5, 5, 25, 9, 3), wee(5, 5, "AB"); });
    expect_alike([] { boxed_text(5, 5, "OK", 15, fit_to_text, Align::left); },
                 [&] { empty_rectangle(5, 5, 18, 12, 15), wee(8, 7, "OK"); });
    // Centred, "OK" starts (41 - 8) / 2 = 16 pixels in, at 21; on the right, "X" ends 3 pixels
    // short of the box's outer edge.
    expect_alike([] { boxed_text(5, 5, "OK", 15, 41, Align::centre), boxed_text(5, 5, "X", 15, 41, Align::right); },
                 [&] { empty_rectangle(5, 5, 45, 12, 15), wee(21, 7, "OK"), wee(39, 7, "X"); });
}

TEST_F(Drawing, FreedFontsDrawNothing) {
    const int freed_before = std::ranges::count(mem_list, true, &mem_entry::freed);
    free_fonts();
    EXPECT_EQ(std::ranges::count(mem_list, true, &mem_entry::freed), freed_before + 3);
    print_string16by16(0, 0, "A", 0);
    EXPECT_EQ(count_of(0), 64'000);
}

TEST_F(Drawing, ADamagedFontIsFatal) {
    FileBytes too_few_rows(1 + 47 * 320);
    too_few_rows[0] = 47;
    // The first byte gives the number of rows, 320 bytes each. The files are empty, one byte short
    // of the 48 rows announced, and complete but with only 47 rows.
    for (const FileBytes& file : {FileBytes{}, FileBytes(48 * 320, 48), too_few_rows}) {
        write_file("BIGFONT.DAT", file);
        EXPECT_EQ(fatal_message(load_fonts), "Could not load BIGFONT.DAT!");
    }
}

} // namespace
