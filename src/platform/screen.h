#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formats/image_block.h"
#include "pc/files.h"
#include "pc/vga.h"

// Rectangles are given by their inclusive corners, and a colour is stored as its low byte. Everything clips.

using pc::screen_height;
using pc::screen_size;
using pc::screen_width;

using image_block = formats::ImageBlock;

/// At least 64,000 bytes, laid out like the screen.
using Canvas = std::span<std::uint8_t>;

/// As a colour: leave what is there, or keep the font's own. As a key: nothing is see-through.
inline constexpr int no_colour = -1;

inline constinit Canvas frontscreen = pc::vga_memory;
/// Where plot_pixel and the proportional text draw.
inline constinit Canvas text_destination = pc::vga_memory;
inline int old_mode = pc::text_mode;

void video_mode(int mode);
void old_video_mode();

void screen_fill(int colour);
void clear_screen();

/// Off the screen every pixel reads as 0.
int get_pixel(int x, int y);

/// Both return the colour that was there.
int plot_pixel(int x, int y, int colour);
int plot_pixel_to(Canvas buffer, int x, int y, int colour);

void filled_rectangle(int x1, int y1, int x2, int y2, int colour);
void filled_rectangle_to(Canvas buffer, int x1, int y1, int x2, int y2, int colour);

/// The outline's bottom edge lies one row below y2.
void empty_rectangle(int x1, int y1, int x2, int y2, int colour);
void empty_rectangle_to(Canvas buffer, int x1, int y1, int x2, int y2, int colour);

void shrink_wipe(int milliseconds);
void double_shrink_wipe(int milliseconds);

/// The bytes that a block of the rectangle takes in a file.
int get_image_size(int x1, int y1, int x2, int y2);
image_block get_image(int x1, int y1, int x2, int y2);
image_block get_image_from(formats::Bytes buffer, int x1, int y1, int x2, int y2);

void put_image(int x, int y, formats::ImageView block);
void put_image_to(Canvas buffer, int x, int y, formats::ImageView block);

/// Leave out the pixels that equal the key.
void palmask_put_image(int x, int y, formats::ImageView block, int key);
void palmask_put_image_to(Canvas buffer, int x, int y, formats::ImageView block, int key);

/// Reads the next block. If it is cut short or there is no memory, says so and ends the program.
image_block load_image(pc::File& stream);

/// The first blocks of a file, by load_image. Nothing if it cannot be opened, which is for the caller to report.
std::optional<std::vector<image_block>> load_images(std::string_view name, int count);

/// Copies no more than either side holds.
void jmemcpy(std::span<std::uint8_t> destination, formats::Bytes source, std::size_t count);

bool file_exists(std::string_view name);
