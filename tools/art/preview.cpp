/*
 * Makes an enlarged PNG from a drawing or from one of the built files. The kind is settled by
 * elimination: first the .svg ending, then the FORM tag, then a font whose rows account for the
 * whole file, and whatever is left is read as image blocks. All roads end in to_png; drawings and
 * pictures bring their own palette, while fonts and blocks are shown in the house palette.
 */
#include "art/preview.h"

#include <algorithm>

#include <cairo.h>

#include "art/house_style.h"
#include "art/render.h"
#include "formats/font.h"
#include "pc/vga.h"

namespace tools {
namespace {

constexpr int zoom = 3;
constexpr int block_gap = 2;
constexpr std::uint8_t backdrop = 54;

Output to_png(formats::ImageView image, const Colours& palette) {
    const int width = image.width * zoom;
    const int height = image.height * zoom;
    std::vector<Rgb> pixels;
    for (int y = 0; y < height; ++y) {
        // Each entry is repeated zoom times across, and each row serves zoom times: with a zoom of
        // 3, rows 0 to 2 of the PNG all come from row 0 of the image.
        for (const std::uint8_t entry : image.row(y / zoom)) pixels.insert(pixels.end(), zoom, palette[entry]);
    }
    // Cairo draws on this memory without copying it, so the pixels must outlive the surface. The
    // format takes 32 bits a pixel, which Rgb has to match.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, width, height, width * sizeof(Rgb));
    Output png;
    // Cairo hands over the PNG in pieces, so each call appends to what is there. The lambda
    // captures nothing, as it must turn into a plain C function pointer; the output comes in
    // through the first argument.
    const auto write = [](void* output, const unsigned char* bytes, unsigned count) {
        std::copy_n(bytes, count, std::back_inserter(*static_cast<Output*>(output)));
        return CAIRO_STATUS_SUCCESS;
    };
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, write, &png);
    // Released before the status is looked at, so that the exception does not leak it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

Output preview_iff(const Place& place, formats::Bytes file) {
    const auto header = formats::read_picture_header(file);
    const auto levels = formats::read_palette(file);
    // The pixel count is checked before the image is allocated from the header's sizes.
    if (!header || !levels || header->pixel_count() > formats::max_picture_pixels) place.fail("not a picture");
    formats::ImageBlock image(header->brush_width(), header->height);
    if (!formats::BodyReader(formats::find_body(file), header->packed).read(image.pixels)) place.fail("cut short");
    Colours palette{};
    // The levels come in threes and run from 0 to 63. Each is stretched to 0 to 255 and shifted in
    // from the right: 63, 0, 21 becomes ff0055 in hexadecimal.
    for (std::size_t i = 0; i < levels->size(); ++i) palette[i / 3] = palette[i / 3] << 8 | (*levels)[i] * 255 / 63;
    return to_png(image, palette);
}

// Sets the blocks out in rows, like words on a page.
Output preview_blocks(const Place& place, formats::Bytes file) {
    formats::ImageBlock page(pc::screen_width, 0);
    int left = block_gap;
    int top = block_gap;
    // The loop ends because read_image_block takes the block that it reads off the front of the
    // file.
    while (!file.empty()) {
        const auto block = formats::read_image_block(file);
        if (!block) place.fail("neither a picture, a font nor image blocks");
        if (left + block->width > page.width) {
            // The page's height already includes the gap under its tallest block. A block 16 high
            // at top 2 makes the page 20 high, and the next row of blocks starts at 20.
            left = block_gap;
            top = page.height;
        }
        page.height = std::max(page.height, top + block->height + block_gap);
        // The width never changes, so growing the vector adds rows at the bottom and leaves the
        // blocks already set where they are.
        page.pixels.resize(page.width * page.height, backdrop);
        for (int y = 0; y < block->height; ++y) {
            std::ranges::copy(formats::ImageView(*block).row(y), page.row(top + y).begin() + left);
        }
        left += block->width + block_gap;
    }
    return to_png(page, house_palette());
}

} // namespace

Output compile_preview(const Source& source) {
    if (source.path.ends_with(".svg")) {
        const Drawing drawing = read_drawing(source, Proofs::shown);
        return to_png(render(drawing), drawing.palette);
    }
    const Output file(source.text.begin(), source.text.end());
    if (source.text.starts_with("FORM")) return preview_iff(source.start(), file);
    const auto font = formats::read_font_rows(file);
    // A font file is one byte longer than its pixels. A file of any other length goes on to
    // preview_blocks.
    if (font && font->pixels.size() + 1 == file.size()) return to_png(*font, house_palette());
    return preview_blocks(source.start(), file);
}

} // namespace tools
