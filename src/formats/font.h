#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "formats/image_block.h"

// A font file is a count byte and that many rows of a picture 320 wide, in which the glyphs lie side by side.
namespace formats {

inline constexpr int font_row_width = 320;

inline constexpr int big_glyph_size = 16;
inline constexpr int big_font_rows = 3 * big_glyph_size;
inline constexpr int prop_glyph_height = 5;
inline constexpr int wee_glyph_width = 4;
inline constexpr int wee_glyph_height = 5;

/// The colour of a glyph's empty pixels: in the proportional font, and in the other two.
inline constexpr int prop_font_paper = 15;
inline constexpr int font_paper = 0;

inline constexpr char pound_sign = '\x9c';

/// The width of each proportional glyph, with the gap that follows it.
inline constexpr std::array<std::uint8_t, 46> widths{5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5, 5, 6, 6, 5, 5,
                                                     5, 5, 5, 6, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
                                                     6, 6, 6, 6, 6, 4, 3, 5, 6, 4, 5, 5, 5, 6};

/// Where a glyph lies in its font's rows.
struct GlyphCell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const GlyphCell&) const = default;
};

/// How a glyph's pixels are coloured, in the game and in the launcher alike. Without a key the glyph keeps the font's
/// own shades. With one, the pixels of the key's shade take the paper and the others the ink, which moves on by `step`
/// each row down; an ink that comes out negative leaves them in the font's shade.
struct GlyphInks {
    int paper = -1;
    int ink = -1;
    int step = 0;
    int key = -1;

    /// A negative colour leaves the pixel beneath as it is.
    [[nodiscard]] constexpr int colour_of(int shade, int row) const {
        if (key < 0) return shade;
        if (shade == key) return paper;
        const int inked = ink + row * step;
        return inked < 0 ? shade : inked;
    }
};

/// The rows of a font file. Nothing if it is empty or cut short.
std::optional<ImageBlock> read_font_rows(Bytes file);

/// The index of a character's glyph. Case is ignored, and each font has one glyph for all that it lacks.
int big_glyph(char character);
int prop_glyph(char character);
int wee_glyph(char character);

GlyphCell big_cell(char character);
GlyphCell prop_cell(char character);
GlyphCell wee_cell(char character);

/// The sum of the widths of a text's proportional glyphs.
int prop_text_width(std::string_view text);

} // namespace formats
