/*
 * Pins down which glyph each font gives a character, where glyph cells lie, and when a font file
 * is refused.
 */
#include <gtest/gtest.h>

#include "formats/font.h"

using namespace formats;

namespace {

TEST(Font, EachFontHasItsOwnOrderOfGlyphs) {
    // '@' shares its number with a character that has one of its own: 40 with '?' in the
    // proportional font.
    const struct {
        char character;
        int big, prop, wee;
    } cases[] = {{'A', 0, 0, 0},    {'z', 25, 25, 25},        {'0', 37, 26, 36}, {'9', 46, 35, 45}, {'.', 26, 38, 33},
                 {'?', 31, 40, 29}, {'_', 36, 36, 30},        {'/', 50, 43, 50}, {' ', 50, 44, 50}, {'\'', 32, 41, 27},
                 {'@', 50, 40, 50}, {pound_sign, 50, 39, 50}, {'\0', 50, 40, 50}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.character);
        EXPECT_EQ(big_glyph(expected.character), expected.big);
        EXPECT_EQ(prop_glyph(expected.character), expected.prop);
        EXPECT_EQ(wee_glyph(expected.character), expected.wee);
    }
}

TEST(Font, CellsFollowTheWidths) {
    // Twenty cells of 16 fill a row of 320, so glyph 50 lies at x 160, y 32.
    EXPECT_EQ(big_cell(' '), (GlyphCell{160, 32, 16, 16}));
    EXPECT_EQ(prop_cell(' '), (GlyphCell{235, 0, 5, 5}));
    EXPECT_EQ(prop_text_width("A1 ."), 19);
}

TEST(Font, AFileThatIsCutShortIsRefused) {
    std::vector<std::uint8_t> file(1 + 2 * font_row_width);
    file.front() = 2;
    // After the count byte come 320 bytes a row, so the last one is pixel 319 of row 1.
    file.back() = 7;
    EXPECT_EQ(read_font_rows(file).value().at(319, 1), 7);
    file.pop_back();
    EXPECT_FALSE(read_font_rows(file));
    EXPECT_FALSE(read_font_rows({}));
}

} // namespace
