#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "formats/font.h"
#include "platform/screen.h"

// None of these translates: callers pass their texts through tr().

using formats::big_glyph_size;
using formats::font_paper;
using formats::prop_font_paper;
using formats::prop_glyph_height;

inline constexpr int screen_centre = screen_width / 2;

/// Rows of 320 pixels. The 8 x 8 font is never loaded.
inline image_block bigfont;
inline image_block propfont;
inline image_block weefont;

/// What print_limited_string kept of its text.
inline std::string pls_string;

/// If the file is missing or cut short or there is no memory, says so and ends the program.
image_block load_rows(std::string_view name);
void load_fonts();
void free_fonts();

/// The big font draws on the screen. With no_colour for the key a glyph is opaque.
void print_char16by16(int x, int y, char character, int key = font_paper);
void print_string16by16(int x, int y, std::string_view text, int key = font_paper);
void rj_print16by16(int right, int y, std::string_view text, int key = font_paper);
/// From x = 160 - 8 for each character.
void print_centred16by16(int y, std::string_view text);

/// The proportional font draws through text_destination. `bg` is the paper and `fg` the ink, which grows by `step`
/// with each row. Both return the width.
int print_colcharprop(int x, int y, char character, int bg, int fg, int step = 0, int key = prop_font_paper);
int print_colstringprop(int x, int y, std::string_view text, int bg, int fg, int step = 0, int key = prop_font_paper);
void rj_print(int right, int y, std::string_view text, int bg, int fg, int step = 0, int key = prop_font_paper);
int prop_string_length(std::string_view text);

/// The usual case: one ink, straight over the picture. The centred text starts at centre - width / 2.
int print_text(int x, int y, std::string_view text, int ink);
void print_text_right(int right, int y, std::string_view text, int ink);
void print_text_centred(int centre, int y, std::string_view text, int ink);

/// Cuts the text to the width and clears the rest of the field. Here the ink comes before the paper.
void print_limited_string(int x, int y, std::string_view text, int max_width, int fg, int bg, int step = 0);

/// Draw on the screen whatever text_destination is; the string is opaque, in the font's own colours.
int print_charprop(int x, int y, char character, int bg, int fg, int key);
int print_stringprop(int x, int y, std::string_view text);

void print_char8by8(int x, int y, char character);
void print_string8by8(int x, int y, std::string_view text);

enum class Font { big, proportional };

struct PrintedText {
    std::string text; ///< as drawn, so perhaps cut
    int x = 0;
    int y = 0;
    Font font = Font::proportional;
    int width = 0; ///< of the whole text, before any cut
    int room = 0;  ///< the width of its field, or what the screen's edge leaves it
};

/// If set, is told of every string that is printed in either font.
inline std::function<void(const PrintedText&)> text_observer;
