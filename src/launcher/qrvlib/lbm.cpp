/*
 * Loads pictures and brushes from files and draws them, whole or in part. read_picture_file()
 * leaves the file in file_bytes, and the palette and body steps read from there, so they must
 * follow it and come before another file is read. Brushes and images become blocks, a small header
 * with the size and then the pixels, which the drawing functions take. A damaged file ends the
 * program; only load_lbmbody_and_cmap() reports a missing one to its caller.
 */
#include "launcher/qrvlib/lbm.h"

#include <algorithm>

#include "launcher/qrvlib/restart.h"

namespace qrv {
namespace {

constexpr std::string_view module_name = "lbm";

// The part of file_buffer, or the block of its own, that holds the file read last.
Bytes file_bytes;

formats::PictureHeader read_picture_file(std::string_view name) {
    file_bytes = load_file(name, file_buffer, module_name, __LINE__);
    const auto header = formats::read_picture_header(file_bytes);
    // A picture without pixels counts as damaged, so later steps can rely on a size above zero.
    if (!header || header->pixel_count() == 0) exit_damaged(name);
    return *header;
}

void take_palette(Buffer palette, std::string_view name) {
    const auto colours = formats::read_palette(file_bytes);
    // The size is checked first because the copy itself has no bound on the palette's side.
    if (!colours || palette.size() < colours->size()) exit_damaged(name);
    std::ranges::copy(*colours, palette.begin());
}

bool take_body(const formats::PictureHeader& header, Buffer destination) {
    if (header.packed) return DecompLbm(destination);
    // The false tells the reader that the body is not packed, so its bytes are taken as they
    // stand.
    return formats::BodyReader(formats::find_body(file_bytes), false).read(destination);
}

// The caller's block if it gave one, or else a new one, with the header written.
Buffer block_for(Buffer block, int width, int height, std::string_view name) {
    const std::size_t size = formats::block_header_size + width * height;
    if (block.empty()) block = jmalloc(size, module_name, __LINE__);
    if (block.size() < size) exit_damaged(name);
    shape_image(block, width, height);
    // A caller's block may be larger than needed; the result is trimmed to the header and pixels
    // of this image.
    return block.first(size);
}

} // namespace

bool load_lbmbody_and_cmap(Buffer destination, Buffer palette, std::string_view name) {
    // Allocated before the file is looked for, so the buffer is there even after a false return,
    // when show_menu() falls back on load_cmap().
    if (file_buffer.empty()) file_buffer = jmalloc(formats::max_picture_file_size, module_name, __LINE__);
    if (!file_exists(name)) return false;
    const formats::PictureHeader header = read_picture_file(name);
    // The size test must come first, since taking more than the destination holds with first() is
    // undefined.
    if (header.pixel_count() > destination.size() || !take_body(header, destination.first(header.pixel_count()))) {
        exit_damaged(name);
    }
    take_palette(palette, name);
    return true;
}

void load_cmap(Buffer palette, std::string_view name) {
    read_picture_file(name);
    take_palette(palette, name);
}

void display_lbm(std::string_view name) {
    black_palette();
    // Here a missing file is fatal too, unlike in the function called.
    if (!load_lbmbody_and_cmap(screen, screen_palette.bytes(), name)) exit_damaged(name);
    SetPalette_VGA256();
}

bool DecompLbm(Buffer destination) { return Decomp(formats::find_body(file_bytes), destination); }

Buffer load_image(pc::File& stream, Buffer block) {
    constexpr std::string_view name = "an image";
    std::array<std::uint8_t, formats::block_header_size> size{};
    read_whole(size, stream, name);
    // The two size bytes limit an image to 255 pixels a side.
    block = block_for(block, size[0], size[1], name);
    read_whole(block.subspan(formats::block_header_size), stream, name);
    return block;
}

Buffer LoadBbm(std::string_view name, Buffer block, formats::PictureHeader* header) {
    formats::PictureHeader brush = read_picture_file(name);
    // The brush width replaces the header's from here on, so the block, the body and the header
    // handed back agree on it.
    brush.width = brush.brush_width();
    if (brush.width > formats::max_brush_width || brush.height > formats::max_block_side) exit_damaged(name);
    block = block_for(block, brush.width, brush.height, name);
    if (!take_body(brush, block.subspan(formats::block_header_size))) exit_damaged(name);
    if (header) *header = brush;
    return block;
}

void DrawBbm(int x, int y, std::string_view name) {
    const formats::PictureHeader header = read_picture_file(name);
    formats::BodyReader body(formats::find_body(file_bytes), header.packed);
    // One row is read and drawn at a time, so no block for the whole brush is needed; the reader
    // keeps its place between rows.
    std::vector<std::uint8_t> pixels(header.brush_width());
    for (int row = 0; row < header.height; ++row) {
        if (!body.read(pixels)) exit_damaged(name);
        Canvas::narrow(gfx_out).put_row(x, y + row, pixels);
    }
}

void draw_part_image(int x, int y, Bytes block, int source_x, int source_y, int width, int height) {
    const formats::ImageView image = image_of(block);
    // Clips to the image and shifts the target to match: source_x of -3 and a width of 10 leave 7
    // columns, drawn from x + 3.
    const int left = std::max(source_x, 0);
    const int columns = std::min(source_x + width, image.width) - left;
    if (columns <= 0) return;
    for (int row = std::max(source_y, 0); row < std::min(source_y + height, image.height); ++row) {
        Canvas::narrow(gfx_out).put_row(x + left - source_x, y + row - source_y, image.row(row).subspan(left, columns));
    }
}

void draw_icon(int x, int y, int width, int height, Bytes sheet, int index) {
    // A sheet 120 pixels wide holds three icons of 40 a row, so index 7 is cut from (40, 80). A
    // width of zero, or one wider than the sheet, draws nothing.
    const int per_row = width > 0 ? image_of(sheet).width / width : 0;
    if (per_row > 0) draw_part_image(x, y, sheet, index % per_row * width, index / per_row * height, width, height);
}

// Forgets the last file, so a picture must be read again before DecompLbm() is called.
void restart_lbm() { file_bytes = {}; }

} // namespace qrv
