#pragma once

#include "formats/picture.h"
#include "launcher/qrvlib/xbasic.h"

// Pictures and brushes, raw or packed. A file that is damaged, or too large for where it is to go, is fatal.
namespace qrv {

using formats::Decomp;
using formats::Search;

/// Made by the first picture load. Every later picture or brush is read into it.
inline Buffer file_buffer;

/// False if the file cannot be opened.
bool load_lbmbody_and_cmap(Buffer destination, Buffer palette, std::string_view name);
/// Takes only the palette of a picture or a brush, which must be there.
void load_cmap(Buffer palette, std::string_view name);
void display_lbm(std::string_view name);

/// Unpacks the body of the file that was read last until the destination is full. False if it ends first.
bool DecompLbm(Buffer destination);

/// Reads one image block from the stream into the block or, given none, into a new tracked one.
Buffer load_image(pc::File& stream, Buffer block = {});

/// Reads a brush into the block or, given none, into a new tracked one. Its width is rounded up to even, also in the
/// header, if that is asked for.
Buffer LoadBbm(std::string_view name, Buffer block = {}, formats::PictureHeader* header = nullptr);

/// Draws a brush, opaque, without keeping it.
void DrawBbm(int x, int y, std::string_view name);

void draw_part_image(int x, int y, Bytes block, int source_x, int source_y, int width, int height);
/// The sheet holds icons of one size, numbered along its rows.
void draw_icon(int x, int y, int width, int height, Bytes sheet, int index);

} // namespace qrv
