/*
 * Turns characters into glyph indices and into the cells where the glyphs lie. One lookup,
 * find_glyph(), serves all three fonts: a glyph's index is its place in that font's string. The
 * big font wraps into bands, while the other two lie in a single row, the proportional one at
 * running sums of its widths.
 */
#include "formats/font.h"

#include <algorithm>
#include <numeric>

namespace formats {
namespace {

constexpr std::string_view big_characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,!;:?'-+=_0123456789";
constexpr std::string_view prop_characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_,.\x9c?'-/ ";
constexpr std::string_view wee_characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ:'!?_-,.()0123456789";

// Past the end of both strings, which hold 47 and 46 characters, so no listed character shares it.
constexpr int blank_glyph = 50;
constexpr int unknown_prop_glyph = 40;
constexpr int big_glyphs_per_band = font_row_width / big_glyph_size;

constexpr int find_glyph(std::string_view characters, char character, int otherwise) {
    if (character >= 'a' && character <= 'z') character += 'A' - 'a';
    const std::size_t glyph = characters.find(character);
    return glyph == std::string_view::npos ? otherwise : static_cast<int>(glyph);
}

// By character. A live match prints its panel anew at every tick.
constexpr auto prop_cells = [] {
    std::array<GlyphCell, 256> cells{};
    for (std::size_t code = 0; code < cells.size(); ++code) {
        const int glyph = find_glyph(prop_characters, static_cast<char>(code), unknown_prop_glyph);
        cells[code] = {std::accumulate(widths.begin(), widths.begin() + glyph, 0), 0, widths[glyph], prop_glyph_height};
    }
    return cells;
}();

} // namespace

std::optional<ImageBlock> read_font_rows(Bytes file) {
    if (file.empty()) return std::nullopt;
    ImageBlock rows(font_row_width, file[0]);
    // The count byte comes on top of the pixels: 5 rows need 1601 bytes.
    if (file.size() <= rows.pixels.size()) return std::nullopt;
    std::ranges::copy(file.subspan(1, rows.pixels.size()), rows.pixels.begin());
    return rows;
}

int big_glyph(char character) { return find_glyph(big_characters, character, blank_glyph); }
int prop_glyph(char character) { return find_glyph(prop_characters, character, unknown_prop_glyph); }
int wee_glyph(char character) { return find_glyph(wee_characters, character, blank_glyph); }

GlyphCell big_cell(char character) {
    const int glyph = big_glyph(character);
    // The digit 0 is glyph 37: column 17 of band 1, so x is 272 and y is 16.
    return {glyph % big_glyphs_per_band * big_glyph_size, glyph / big_glyphs_per_band * big_glyph_size, big_glyph_size,
            big_glyph_size};
}

// Where char is signed, the pound sign would otherwise index at -100.
GlyphCell prop_cell(char character) { return prop_cells[static_cast<unsigned char>(character)]; }

GlyphCell wee_cell(char character) {
    return {wee_glyph(character) * wee_glyph_width, 0, wee_glyph_width, wee_glyph_height};
}

int prop_text_width(std::string_view text) {
    int width = 0;
    for (const char character : text) width += widths[prop_glyph(character)];
    return width;
}

} // namespace formats
