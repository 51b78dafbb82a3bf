/*
 * Draws text by copying glyph cells out of font sheets. load_fonts() must run before anything is
 * printed, as it fills the three sheets that the print functions read. Each of these picks a
 * sheet, the function that finds a character's cell in it, and the inks, and hands them to
 * draw_text() or draw_glyph(). The right-aligned, limited and boxed forms work out a position or a
 * length first and then go through the same path.
 */
#include "launcher/qrvlib/text.h"

#include <algorithm>

#include "formats/font.h"

namespace qrv {
namespace {

using formats::big_glyph_size;
using formats::font_paper;
using formats::font_row_width;
using formats::wee_glyph_height;
using formats::wee_glyph_width;

constexpr std::string_view module_name = "text";
// One empty row between characters that stand below each other.
constexpr int wee_line_height = wee_glyph_height + 1;
constexpr int max_limited_length = 79;
constexpr int box_margin = 3;
constexpr int box_height = 8;

// Both canvases clip, so a glyph may hang over an edge. The full cell width is returned even then,
// which keeps the following glyphs in place.
int draw_glyph(int x, int y, Buffer font, formats::GlyphCell cell, const formats::GlyphInks& inks) {
    const Canvas source = Canvas::narrow(font);
    const Canvas target = Canvas::narrow(gfx_out);
    for (int row = 0; row < cell.height; ++row) {
        for (int column = 0; column < cell.width; ++column) {
            const int colour = inks.colour_of(source.get(cell.x + column, cell.y + row), row);
            // A negative colour means that the pixel below shows through. It must not reach put(),
            // which would store its low byte.
            if (colour >= 0) target.put(x + column, y + row, colour);
        }
    }
    return cell.width;
}

// Glyph after glyph to the right. The width drawn.
int draw_text(int x, int y, std::string_view text, Buffer font, formats::GlyphCell (*cell_of)(char),
              const formats::GlyphInks& inks) {
    int width = 0;
    for (const char ch : text) width += draw_glyph(x + width, y, font, cell_of(ch), inks);
    return width;
}

// A text 30 wide that should end at 100 starts at 70. One that should end at 20 starts at 0 and
// runs past its end.
int start_for_end(int x, int width) { return std::max(x - width, 0); }

} // namespace

Buffer load_rows(std::string_view name, int least_rows) {
    pc::File stream = open_file(name, OpenMode::read);
    std::uint8_t count = 0;
    // The file's first byte is the number of rows, and the pixels follow. The least number of rows
    // guards the glyph lookups against a sheet that is too short.
    if (!stream.read_record(count) || count < least_rows) exit_damaged(name);
    const Buffer rows = jmalloc(count * font_row_width, module_name, __LINE__);
    read_whole(rows, stream, name);
    return rows;
}

void load_fonts() {
    bigfont = load_rows("BIGFONT.DAT", formats::big_font_rows);
    propfont = load_rows("PROPFONT.DAT", formats::prop_glyph_height);
    weefont = load_rows("WEEFONT.DAT", wee_glyph_height);
}

void free_fonts() {
    // jfree() needs the very pointers that jmalloc() gave. The spans are emptied afterwards, so a
    // second call without a new load_fonts() is fatal, since no block has a null pointer.
    for (Buffer* font : {&bigfont, &propfont, &weefont}) {
        jfree(font->data());
        *font = {};
    }
}

void print_char16by16(int x, int y, char ch, int mask) {
    draw_glyph(x, y, bigfont, formats::big_cell(ch), {.key = mask});
}

void print_string16by16(int x, int y, std::string_view text, int mask) {
    draw_text(x, y, text, bigfont, formats::big_cell, {.key = mask});
}

int print_colcharprop(int x, int y, char ch, int background, int foreground, int step, int mask) {
    return draw_glyph(x, y, propfont, formats::prop_cell(ch), {background, foreground, step, mask});
}

int print_colstringprop(int x, int y, std::string_view text, int background, int foreground, int step, int mask) {
    return draw_text(x, y, text, propfont, formats::prop_cell, {background, foreground, step, mask});
}

int print_colcharwee(int x, int y, char ch, int background, int foreground, int step, int mask) {
    return draw_glyph(x, y, weefont, formats::wee_cell(ch), {background, foreground, step, mask});
}

int print_colstringwee(int x, int y, std::string_view text, int background, int foreground, int step, int mask) {
    return draw_text(x, y, text, weefont, formats::wee_cell, {background, foreground, step, mask});
}

int prop_string_length(std::string_view text) { return formats::prop_text_width(text); }
int wee_string_length(std::string_view text) { return wee_glyph_width * text.size(); }

void rj_print16by16(int x, int y, std::string_view text, int mask) {
    print_string16by16(start_for_end(x, big_glyph_size * text.size()), y, text, mask);
}

void rj_print(int x, int y, std::string_view text, int background, int foreground, int step, int mask) {
    print_colstringprop(start_for_end(x, prop_string_length(text)), y, text, background, foreground, step, mask);
}

void rj_printwee(int x, int y, std::string_view text, int background, int foreground, int step, int mask) {
    print_colstringwee(start_for_end(x, wee_string_length(text)), y, text, background, foreground, step, mask);
}

// Each character moves down by its height and the empty row, so the returned height includes the
// gap after the last one.
int vert_print_wee(int x, int y, std::string_view text, int background, int foreground, int step, int mask) {
    int height = 0;
    for (const char ch : text) {
        print_colcharwee(x, y + height, ch, background, foreground, step, mask);
        height += wee_line_height;
    }
    return height;
}

// Takes the foreground before the background, the reverse of the other print functions.
void print_limited_string(int x, int y, std::string_view text, int width, int foreground, int background, int step) {
    // Only whole characters are kept: a width of three and a half cells gives three. A negative
    // width must become 0 here, as substr() would take it for a huge length.
    text = text.substr(0, std::clamp(width / wee_glyph_width, 0, max_limited_length));
    const int printed = print_colstringwee(x, y, text, background, foreground, step, font_paper);
    // The corners are inclusive, so clearing reaches one column beyond the width. Text that fills
    // the width exactly clears nothing.
    if (printed < width) filled_rectangle(x + printed, y, x + width, y + wee_glyph_height - 1, background);
}

void boxed_text(int x, int y, std::string_view text, int colour, int width, Align align) {
    const int text_width = wee_string_length(text);
    // With this width all three alignments agree: a text 20 wide gets a box of 26 and an indent of
    // 3.
    if (width == fit_to_text) width = text_width + 2 * box_margin;
    empty_rectangle(x, y, x + width - 1, y + box_height - 1, colour);
    int indent = box_margin;
    // In a box of 50, a text 20 wide is indented by 15 in the centre and by 27 on the right. The
    // text is not cut, so one wider than the box gets a negative indent and starts left of the
    // outline.
    if (align == Align::centre) indent = width / 2 - text_width / 2;
    if (align == Align::right) indent = width - box_margin - text_width;
    // Without a background colour only the strokes are drawn, and the box keeps what was behind
    // it.
    print_colstringwee(x + indent, y + 2, text, no_colour, colour, 0, font_paper);
}

void jgotoxy(int column, int row) { pc::set_cursor(column, row); }

} // namespace qrv
