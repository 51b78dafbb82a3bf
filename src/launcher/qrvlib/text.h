#pragma once

#include "launcher/qrvlib/xbasic.h"

// Text in three fonts, drawn into gfx_out in rows of 320 whatever the mode.
//
// A glyph's pixels that equal the mask become the background, the others the foreground, which grows by the step with
// each row. Either may be no_colour. With a mask of no_colour the glyph's cell is copied as it is.
namespace qrv {

/// Rows of 320 pixels.
inline Buffer bigfont;
inline Buffer propfont;
inline Buffer weefont;

/// A file that is missing, cut short or has fewer rows than the least is fatal.
Buffer load_rows(std::string_view name, int least_rows = 1);
void load_fonts();
void free_fonts();

void print_char16by16(int x, int y, char ch, int mask);
void print_string16by16(int x, int y, std::string_view text, int mask);

/// These return the width drawn.
int print_colcharprop(int x, int y, char ch, int background, int foreground, int step, int mask);
int print_colstringprop(int x, int y, std::string_view text, int background, int foreground, int step, int mask);
int print_colcharwee(int x, int y, char ch, int background, int foreground, int step, int mask);
int print_colstringwee(int x, int y, std::string_view text, int background, int foreground, int step, int mask);

int prop_string_length(std::string_view text);
int wee_string_length(std::string_view text);

/// These end at x, but start no further left than 0.
void rj_print16by16(int x, int y, std::string_view text, int mask);
void rj_print(int x, int y, std::string_view text, int background, int foreground, int step, int mask);
void rj_printwee(int x, int y, std::string_view text, int background, int foreground, int step, int mask);

/// Returns the height drawn.
int vert_print_wee(int x, int y, std::string_view text, int background, int foreground, int step, int mask);

/// Wee text, cut to the width. What it leaves of the field is cleared up to column x + width.
void print_limited_string(int x, int y, std::string_view text, int width, int foreground, int background, int step);

enum class Align { left, centre, right };
inline constexpr int fit_to_text = -1;

/// Wee text in an outline eight rows high. The width may be fit_to_text.
void boxed_text(int x, int y, std::string_view text, int colour, int width, Align align);

/// Places the console's cursor.
void jgotoxy(int column, int row);

} // namespace qrv
