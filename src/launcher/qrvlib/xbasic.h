#pragma once

#include "formats/image_block.h"
#include "launcher/qrvlib/system.h"
#include "pc/vga.h"

// The screen, its off-screen buffers, drawing and the palette. Rectangles are given by their inclusive corners, and
// nothing is drawn or read outside its buffer. An image block is a width byte, a height byte and the pixels.
namespace qrv {

/// As a colour: leave what is there, or keep the font's own. As a mask: nothing is see-through.
inline constexpr int no_colour = -1;
inline constexpr int black = 0;
inline constexpr int white = 15;

/// Where all drawing goes.
inline Buffer gfx_out;
inline Buffer screen;
inline Buffer back_screen;
inline Buffer temp_screen;

/// The size of what gfx_out holds.
inline int screen_width = pc::screen_width;
inline int screen_height = pc::screen_height;

/// The palette of the present picture, and the one that the fades work in.
inline DosBuffer screen_palette;
inline DosBuffer screen_palette2;

inline std::uint8_t old_mode = pc::text_mode;
/// Stays set after CloseGfx().
inline bool gfxopen = false;

void OpenGfx();
void CloseGfx();
/// Returns the mode that was in use.
int video_mode(int mode);
/// Also makes it `screen` and gfx_out.
Buffer get_screen_address();
void get_back_screen();
void get_temp_screen();

/// Copies 320 x 200 pixels.
void copy_screen(Buffer destination, Bytes source);
void double_buffer();
void cls(int colour);

/// Drawing goes on in a copy of the screen, unseen until show_back_screen().
void draw_on_back_screen();
/// Shows the back screen between two frames, and makes the screen gfx_out again.
void show_back_screen();

/// A buffer taken as rows of pixels.
class Canvas {
public:
    /// With the rows of the present mode.
    explicit Canvas(Buffer buffer);
    /// With rows of 320 whatever the mode, as text and brushes are drawn.
    static Canvas narrow(Buffer buffer);

    bool holds(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    std::uint8_t get(int x, int y) const { return holds(x, y) ? pixels[y * width + x] : black; }
    void put(int x, int y, int colour) const;
    /// Leaves out the pixels that equal the mask.
    void put_row(int x, int y, Bytes row, int mask = no_colour) const;
    void fill(int x1, int y1, int x2, int y2, int colour) const;

private:
    Canvas(Buffer buffer, int columns, int most_rows);

    Buffer pixels;
    int width;
    int height;
};

/// An image block's pixels; none if it is cut short.
formats::ImageView image_of(Bytes block);
/// Writes the header and returns the room for the pixels. A block that is too small for them is fatal.
Buffer shape_image(Buffer block, int width, int height);

/// Returns the colour that was there.
int plot_pixel(int x, int y, int colour);
void maskto_put_image(Buffer destination, int x, int y, Bytes image, int mask);
/// What lies outside gfx_out reads as black.
void get_image(int x1, int y1, int x2, int y2, Buffer image);
int get_image_size(int x1, int y1, int x2, int y2);
void y_flip_image(Buffer image);
void swap(int& a, int& b);

/// One pixel for each column, so a line steeper than 45 degrees falls short.
void line(int x1, int y1, int x2, int y2, int colour);
void filled_rectangle(int x1, int y1, int x2, int y2, int colour);
/// A side beyond the screen is drawn on its border. If the opposite side touches a border too, nothing is drawn.
void empty_rectangle(int x1, int y1, int x2, int y2, int colour);

void get_palette_storage();
/// DOS memory goes back by itself when the program ends.
void release_palette_storage();

/// Sets all colours from screen_palette at once.
void SetPalette_VGA256();
/// Makes screen_palette black, and all colours with it.
void black_palette();
/// Sets 32 colours in the next retrace. The address is that of the first one's red.
void set_part_palette(std::uint32_t palette, int first);
void Slow_SetPalette_VGA256(const DosBuffer& palette);
/// Returns at the end of a retrace.
void wait_vb();

void fade_up256(const DosBuffer& palette, int step);
void fade_down256(const DosBuffer& palette, int step);

} // namespace qrv
