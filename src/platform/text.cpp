/*
 * Puts text on a canvas 320 pixels wide: each character is turned into a cell of a font image, and
 * draw_glyph copies that cell, clipped to the screen, through the caller's inks. Strings add up
 * the advances of their glyphs as they go and hand the total back as their width. Big and 8 x 8
 * glyphs land on frontscreen, proportional strings on text_destination, save for print_stringprop.
 * load_fonts has to run before the two larger fonts show anything.
 */
#include "platform/text.h"

#include <algorithm>

#include "language/language.h"
#include "platform/failure.h"

namespace {

constexpr int wee_glyph_size = 8;
constexpr int wee_space_glyph = 26;
constexpr int wee_unknown_glyph = 27;

// The Danish build writes the letters that the fonts lack as "*", "0" and "AE".
constexpr char ringed_a = '*';
constexpr int ring_column = 2;
constexpr int first_row_with_ring = 3;
constexpr int stroke_colour = 31;
// A big A is 16 pixels wide, but an E right after it starts 9 pixels on, so the pair takes 25
// pixels instead of 32.
constexpr int closed_up_big_advance = 9;

using Inks = formats::GlyphInks;

char upper_case(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

bool is_ringed_a(char character) { return character == ringed_a && build_settings().danish_letters; }

// Small letters count as well. The size test has to come before the look at the next character, or
// an A at the end would read past the text.
bool closes_up(std::string_view text, std::size_t index) {
    return upper_case(text[index]) == 'A' && index + 1 < text.size() && upper_case(text[index + 1]) == 'E' &&
           build_settings().danish_letters;
}

formats::GlyphCell prop_cell(char character) { return formats::prop_cell(is_ringed_a(character) ? 'A' : character); }

// Both drawing and measuring step by this, which keeps right-aligned and centred proportional text
// exact.
int prop_advance(std::string_view text, std::size_t index) {
    return prop_cell(text[index]).width - (closes_up(text, index) ? 1 : 0);
}

int big_length(std::string_view text) { return big_glyph_size * static_cast<int>(text.size()); }

// Draws what the font has of the cell, which is nothing until it is loaded.
void draw_glyph(Canvas canvas, int x, int y, const image_block& font, formats::GlyphCell cell, Inks inks) {
    // Columns of the cell that fall off the left edge: at x = -3 drawing begins with column 3. On
    // the right, a cell 8 wide at x = 315 keeps 5 columns.
    const int left = std::max(-x, 0);
    const int right = std::min(cell.width, screen_width - x);
    const int bottom = std::min({cell.height, font.height - cell.y, screen_height - y});
    // A glyph wholly off to one side ends here, since right - left would be negative and turn into
    // a huge count for subspan.
    if (left >= right) return;
    for (int row = std::max(-y, 0); row < bottom; ++row) {
        std::uint8_t* pixel = &canvas[(y + row) * screen_width + x + left];
        for (const int shade : formats::ImageView(font).row(cell.y + row).subspan(cell.x + left, right - left)) {
            const int colour = inks.colour_of(shade, row);
            if (colour >= 0) *pixel = static_cast<std::uint8_t>(colour);
            ++pixel;
        }
    }
}

int draw_prop_character(Canvas canvas, int x, int y, char character, Inks inks) {
    formats::GlyphCell cell = prop_cell(character);
    // The dot takes the line's top row and the A moves down by one. Its last row is dropped in
    // return, so the letter keeps to the height of its neighbours.
    if (is_ringed_a(character) && y >= first_row_with_ring) {
        plot_pixel_to(canvas, x + ring_column, y, inks.ink);
        ++y;
        --cell.height;
    }
    draw_glyph(canvas, x, y, propfont, cell, inks);
    return cell.width;
}

int draw_prop_string(int x, int y, std::string_view text, Inks inks) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        draw_prop_character(text_destination, x + width, y, text[i], inks);
        width += prop_advance(text, i);
    }
    return width;
}

int draw_big_string(int x, int y, std::string_view text, int key) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        print_char16by16(x + width, y, text[i], key);
        width += closes_up(text, i) ? closed_up_big_advance : big_glyph_size;
    }
    return width;
}

// The callers draw inside the argument list, so the observer hears of a string once it is on the
// canvas. The text is copied only if someone listens.
void observe(std::string_view text, int x, int y, Font font, int width, int room) {
    if (text_observer) text_observer({std::string(text), x, y, font, width, room});
}

int room_from(int x) { return x < 0 ? 0 : screen_width - x; }

// Changes the loaded font itself, so it has to follow the loading. The pixels at columns 3, 2 and
// 1 of rows 1, 2 and 3 form a slanting line that each zero printed later will show.
void stroke_zero() {
    const formats::GlyphCell zero = formats::prop_cell('0');
    if (propfont.height < zero.height) return;
    for (const int row : {1, 2, 3}) propfont.at(zero.x + 4 - row, row) = stroke_colour;
}

} // namespace

image_block load_rows(std::string_view name) {
    const auto file = pc::read_file(name);
    std::optional<image_block> rows = file ? formats::read_font_rows(*file) : std::nullopt;
    if (!rows) fatal_failure(tr("FILE ERROR READING AN IMAGE."));
    allocate_or_exit(rows->pixels.size());
    return std::move(*rows);
}

void load_fonts() {
    bigfont = load_rows("BIGFONT.DAT");
    propfont = load_rows("PROPFONT.DAT");
    if (build_settings().danish_letters) stroke_zero();
}

void free_fonts() {
    bigfont = {};
    propfont = {};
}

void print_char16by16(int x, int y, char character, int key) {
    draw_glyph(frontscreen, x, y, bigfont, formats::big_cell(character), {.key = key});
}

void print_string16by16(int x, int y, std::string_view text, int key) {
    observe(text, x, y, Font::big, draw_big_string(x, y, text, key), room_from(x));
}

void rj_print16by16(int right, int y, std::string_view text, int key) {
    // Text too long for the space starts at 0 and runs on past the given edge: ten characters that
    // should end at 100 would need x = -60.
    const int x = std::max(right - big_length(text), 0);
    observe(text, x, y, Font::big, draw_big_string(x, y, text, key), right);
}

void print_centred16by16(int y, std::string_view text) {
    print_string16by16(screen_centre - big_length(text) / 2, y, text);
}

int print_colcharprop(int x, int y, char character, int bg, int fg, int step, int key) {
    return draw_prop_character(text_destination, x, y, character, {bg, fg, step, key});
}

int print_colstringprop(int x, int y, std::string_view text, int bg, int fg, int step, int key) {
    const int width = draw_prop_string(x, y, text, {bg, fg, step, key});
    observe(text, x, y, Font::proportional, width, room_from(x));
    return width;
}

void rj_print(int right, int y, std::string_view text, int bg, int fg, int step, int key) {
    const int x = std::max(right - prop_string_length(text), 0);
    observe(text, x, y, Font::proportional, draw_prop_string(x, y, text, {bg, fg, step, key}), right);
}

int prop_string_length(std::string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) width += prop_advance(text, i);
    return width;
}

int print_text(int x, int y, std::string_view text, int ink) { return print_colstringprop(x, y, text, no_colour, ink); }

void print_text_right(int right, int y, std::string_view text, int ink) { rj_print(right, y, text, no_colour, ink); }

void print_text_centred(int centre, int y, std::string_view text, int ink) {
    print_text(centre - prop_string_length(text) / 2, y, text, ink);
}

// Cuts from the end one character at a time and measures afresh, since losing an E can also give
// the A before it its full width back.
void print_limited_string(int x, int y, std::string_view text, int max_width, int fg, int bg, int step) {
    // No glyph is narrower than a pixel, so whatever lies beyond this many characters cannot fit.
    pls_string = text.substr(0, std::max(max_width, 0));
    while (!pls_string.empty() && prop_string_length(pls_string) > max_width) pls_string.pop_back();

    const int width = draw_prop_string(x, y, pls_string, {bg, fg, step, prop_font_paper});
    if (width < max_width) filled_rectangle(x + width, y, x + max_width, y + prop_glyph_height - 1, bg);
    // The width told is that of the uncut text, so a width above the room shows that something was
    // dropped.
    observe(pls_string, x, y, Font::proportional, prop_string_length(text), max_width);
}

int print_charprop(int x, int y, char character, int bg, int fg, int key) {
    return draw_prop_character(frontscreen, x, y, character, {bg, fg, 0, key});
}

int print_stringprop(int x, int y, std::string_view text) {
    int width = 0;
    for (const char character : text) width += print_charprop(x + width, y, character, no_colour, no_colour, no_colour);
    return width;
}

void print_char8by8(int x, int y, char character) {
    character = upper_case(character);
    int glyph = character == ' ' ? wee_space_glyph : wee_unknown_glyph;
    // A 'c' has become 'C', which is glyph 2 and is copied from column 16. A digit lies outside
    // the range and keeps the unknown glyph.
    if (character >= 'A' && character <= '_') glyph = character - 'A';
    draw_glyph(frontscreen, x, y, weefont, {glyph * wee_glyph_size, 0, wee_glyph_size, wee_glyph_size}, {});
}

void print_string8by8(int x, int y, std::string_view text) {
    for (const char character : text) {
        print_char8by8(x, y, character);
        x += wee_glyph_size;
    }
}
