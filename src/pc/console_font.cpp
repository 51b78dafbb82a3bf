/*
 * Draws one character of console text into a frame's lettering, which has an entry for each pixel
 * and leaves the pixels themselves alone. The shapes are kept as rows of text in which '#' is ink
 * and all else is paper. A character becomes a glyph number, the number gives a cell on the sheet,
 * and the cell is copied entry by entry. Nothing is remembered between calls but what the frame
 * holds.
 */
#include <array>
#include <string_view>

#include "pc/wiring.h"

namespace pc {
namespace {

// The characters from the space to the underscore. Small letters show as capitals.
constexpr int glyphs_per_band = 16;
// Four bands of sixteen glyphs, in the order of the character codes. A row has 96 columns, six for
// each glyph, and a band has eight rows. The last row of a band and the last column of a glyph are
// blank, which keeps neighbouring characters apart. Cell size and sheet must change together.
constexpr std::array<std::string_view, 4 * console_cell_height> sheet{
    "        #    # #          #   ##  #  ##     #      #   #                                      # ",
    "        #    # #   # #   #### ##  # #  #    #     #     #    # #    #                        #  ",
    "        #         ##### # #      #  #  #          #     #     #     #                        #  ",
    "        #          # #   ###    #    ##           #     #   ##### #####        ###          #   ",
    "        #         #####   # #  #    #  ##         #     #     #     #     #                #    ",
    "                   # #  ####  #  ## #  #          #     #    # #    #     #                #    ",
    "        #                 #   #  ##  ## #          #   #                 #            #   #     ",
    "                                                                                                ",
    " ###    #   ####  ####  #  #  #####  ###  #####  ###   ###                                ####  ",
    "#   # ###       #     # #  #  #     #         # #   # #   #                #         #        # ",
    "#   #   #       #     # #  #  #     #        #  #   # #   #   #     #     #   #####   #       # ",
    "# # #   #    ###   ###  ##### ####  ####     #   ###   ####              #             #    ##  ",
    "#   #   #   #         #    #      # #   #   #   #   #     #         #     #   #####   #     #   ",
    "#   #   #   #         #    #      # #   #   #   #   #     #   #     #      #         #          ",
    " ###  ##### ##### ####     #  ####   ###    #    ###   ###         #                        #   ",
    "                                                                                                ",
    " ###    #   ####   #### ####  ##### #####  #### #   # #####   ### #   # #     #   # #   #  ###  ",
    "#   #  # #  #   # #     #   # #     #     #     #   #   #       # #   # #     ## ## ##  # #   # ",
    "# ### #   # #   # #     #   # #     #     #     #   #   #       # #  #  #     # # # ##  # #   # ",
    "# # # #   # ####  #     #   # ####  ####  #  ## #####   #       # ###   #     #   # # # # #   # ",
    "# ### ##### #   # #     #   # #     #     #   # #   #   #       # #  #  #     #   # #  ## #   # ",
    "#     #   # #   # #     #   # #     #     #   # #   #   #   #   # #   # #     #   # #  ## #   # ",
    " #### #   # ####   #### ####  ##### #      #### #   # #####  ###  #   # ##### #   # #   #  ###  ",
    "                                                                                                ",
    "####   ###  ####   #### ##### #   # #   # #   # #   # #   # #####   ##  #      ##     #         ",
    "#   # #   # #   # #       #   #   # #   # #   #  # #  #   #     #   #    #      #    ###        ",
    "#   # #   # #   # #       #   #   # #   # #   #  # #   # #     #    #    #      #   # # #       ",
    "#   # #   # ####   ###    #   #   #  # #  #   #   #     #     #     #     #     #     #         ",
    "####  #   # #  #      #   #   #   #  # #  # # #  # #    #    #      #      #    #     #         ",
    "#     #  #  #   #     #   #   #   #   #   ## ##  # #    #   #       #      #    #     #         ",
    "#      ## # #   # ####    #    ###    #   #   # #   #   #   #####   ##      #  ##     #   ##### ",
    "                                                                                                ",
};

// The result lies between 0 and 63, so it can index the sheet unchecked. What has no glyph, such
// as a brace or a control character, becomes the question mark, number 31. A byte above 127 ends
// there too, whether char is signed or not.
int glyph_of(char character) {
    if (character >= 'a' && character <= 'z') character += 'A' - 'a';
    return (character >= ' ' && character <= '_' ? character : '?') - ' ';
}

} // namespace

// For 'g' the glyph is that of 'G', 71 - 32 = 39. That is column 39 % 16 = 7 and band 39 / 16 = 2,
// so the cell starts at left 42 and top 16. Only the right and bottom edges are clipped, so x and
// y must not be negative.
void letter_character(host::Frame& frame, int x, int y, char character) {
    const int glyph = glyph_of(character);
    const int left = glyph % glyphs_per_band * console_cell_width;
    const int top = glyph / glyphs_per_band * console_cell_height;

    // Makes room at the first character of a frame. At later ones the size is already right, and
    // the characters lettered before are kept.
    frame.lettering.resize(frame.pixels.size());
    for (int row = 0; row < console_cell_height && y + row < frame.height; ++row) {
        for (int column = 0; column < console_cell_width && x + column < frame.width; ++column) {
            // Paper is written as well as ink, so a new character fully replaces an old one in the
            // same cell.
            frame.lettering[(y + row) * frame.width + x + column] =
                sheet[top + row][left + column] == '#' ? host::Lettering::ink : host::Lettering::paper;
        }
    }
}

} // namespace pc
