/*
 * Draws pixels, rectangles and image blocks on a canvas laid out row after row like the screen,
 * and reads blocks back from a canvas or a file. The plain functions pass frontscreen or
 * text_destination to their _to and _from twins. Rectangles and blocks go through clip() and
 * single pixels through on_screen(), so the loops need no checks of their own. Clipping is to the
 * size of the screen and not of the canvas, which is why a canvas must hold at least screen_size
 * bytes.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "language/language.h"
#include "pc/console.h"
#include "pc/timer.h"
#include "platform/failure.h"

namespace {

// What a rectangle covers of the screen. The right and bottom edges lie outside it.
struct Visible {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
};

// A block 8 wide at x = -3 gives left 0 and right 5, so columns 0 to 4 are left of it.
Visible clip(int x, int y, int width, int height) {
    const Visible area{std::max(x, 0), std::max(y, 0), std::min(x + width, screen_width),
                       std::min(y + height, screen_height)};
    // Callers pass the width on as a count, where a negative one would turn into a huge number, so
    // such an area becomes empty. A negative height needs no such care, as the row loops then do
    // not run.
    return area.width() > 0 ? area : Visible{};
}

int offset_of(int x, int y) { return y * screen_width + x; }

bool on_screen(int x, int y) { return x >= 0 && x < screen_width && y >= 0 && y < screen_height; }

void outline(Canvas edges, Canvas sides, int x1, int y1, int x2, int y2, int colour) {
    // For y1 = 10 and y2 = 12 the top edge is on row 10, the sides on 11 and 12, the bottom edge
    // on 13. If y2 is not below y1 there are no sides, only two adjoining rows.
    const int bottom = std::max(y1, y2) + 1;
    filled_rectangle_to(edges, x1, y1, x2, y1, colour);
    for (int y = y1 + 1; y < bottom; ++y) {
        plot_pixel_to(sides, x1, y, colour);
        plot_pixel_to(sides, x2, y, colour);
    }
    filled_rectangle_to(edges, x1, bottom, x2, bottom, colour);
}

void wipe_outline(int inset, int milliseconds) {
    pc::delay(milliseconds);
    empty_rectangle(inset, inset, screen_width - 1 - inset, screen_height - 1 - inset, 0);
}

} // namespace

void video_mode(int mode) {
    // Each call overwrites old_mode, so after a second one old_video_mode() goes back to the mode
    // that the first one set.
    old_mode = pc::get_video_mode();
    pc::set_video_mode(mode);
    if (pc::get_video_mode() == mode) return;
    old_video_mode();
    pc::print(tr("UNABLE TO GET DESIRED VIDEO MODE.\n"));
}

void old_video_mode() { pc::set_video_mode(old_mode); }

void screen_fill(int colour) { std::ranges::fill(frontscreen.first(screen_size), static_cast<std::uint8_t>(colour)); }

void clear_screen() { screen_fill(0); }

int get_pixel(int x, int y) { return on_screen(x, y) ? frontscreen[offset_of(x, y)] : 0; }

int plot_pixel(int x, int y, int colour) { return plot_pixel_to(text_destination, x, y, colour); }

int plot_pixel_to(Canvas buffer, int x, int y, int colour) {
    if (!on_screen(x, y)) return 0;
    return std::exchange(buffer[offset_of(x, y)], static_cast<std::uint8_t>(colour));
}

void filled_rectangle(int x1, int y1, int x2, int y2, int colour) {
    filled_rectangle_to(frontscreen, x1, y1, x2, y2, colour);
}

void filled_rectangle_to(Canvas buffer, int x1, int y1, int x2, int y2, int colour) {
    const Visible area = clip(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    for (int y = area.top; y < area.bottom; ++y) {
        // no_colour has no special meaning here: -1 is stored as 255.
        std::ranges::fill(buffer.subspan(offset_of(area.left, y), area.width()), static_cast<std::uint8_t>(colour));
    }
}

void empty_rectangle(int x1, int y1, int x2, int y2, int colour) {
    outline(frontscreen, text_destination, x1, y1, x2, y2, colour);
}

void empty_rectangle_to(Canvas buffer, int x1, int y1, int x2, int y2, int colour) {
    outline(buffer, buffer, x1, y1, x2, y2, colour);
}

void shrink_wipe(int milliseconds) {
    // The insets run on to half the width. Past half the height y2 lies above y1, and outline()
    // draws just two rows for each.
    for (int inset = 0; inset < screen_width / 2; ++inset) wipe_outline(inset, milliseconds);
}

void double_shrink_wipe(int milliseconds) {
    for (const int first : {0, 1}) {
        // The even insets come first and the odd ones between them in a second pass.
        for (int inset = first; inset < screen_height / 2; inset += 2) wipe_outline(inset, milliseconds);
    }
}

int get_image_size(int x1, int y1, int x2, int y2) {
    return (y2 - y1 + 1) * (x2 - x1 + 1) + formats::block_header_size;
}

image_block get_image(int x1, int y1, int x2, int y2) { return get_image_from(frontscreen, x1, y1, x2, y2); }

image_block get_image_from(formats::Bytes buffer, int x1, int y1, int x2, int y2) {
    // The block has the full size asked for even where it hangs over the edge, so it can be put
    // back at the same x1 and y1. From x1 = -3 to x2 = 4 it is 8 wide, and screen columns 0 to 4
    // go to its columns 3 to 7. Reversed corners give an empty block.
    image_block block(std::max(x2 - x1 + 1, 0), std::max(y2 - y1 + 1, 0));
    const Visible area = clip(x1, y1, block.width, block.height);
    for (int y = area.top; y < area.bottom; ++y) {
        jmemcpy(block.row(y - y1).subspan(area.left - x1), buffer.subspan(offset_of(area.left, y)), area.width());
    }
    return block;
}

void put_image(int x, int y, formats::ImageView block) { put_image_to(frontscreen, x, y, block); }

void put_image_to(Canvas buffer, int x, int y, formats::ImageView block) {
    const Visible area = clip(x, y, block.width, block.height);
    for (int row = area.top; row < area.bottom; ++row) {
        // What is cut off at the left or top is skipped in the block too: at x = -3 each row
        // starts with its fourth pixel.
        jmemcpy(buffer.subspan(offset_of(area.left, row)), block.row(row - y).subspan(area.left - x), area.width());
    }
}

void palmask_put_image(int x, int y, formats::ImageView block, int key) {
    palmask_put_image_to(frontscreen, x, y, block, key);
}

void palmask_put_image_to(Canvas buffer, int x, int y, formats::ImageView block, int key) {
    const Visible area = clip(x, y, block.width, block.height);
    for (int row = area.top; row < area.bottom; ++row) {
        for (int column = area.left; column < area.right; ++column) {
            const std::uint8_t colour = block.at(column - x, row - y);
            // Compared as int, so a key of -1 matches no byte and the whole block is drawn.
            if (colour != key) buffer[offset_of(column, row)] = colour;
        }
    }
}

image_block load_image(pc::File& stream) {
    std::array<std::uint8_t, formats::block_header_size> sides{};
    if (stream.read_record(sides)) {
        // Two single bytes can ask for as much as 255 x 255 pixels, so memory is secured before
        // the block is made.
        allocate_or_exit(sides[0] * sides[1] + sides.size());
        image_block block(sides[0], sides[1]);
        if (stream.read(block.pixels) == block.pixels.size()) return block;
    }
    // A short header and short pixels both end here. This call must not return, as there is no
    // block to give back.
    fatal_failure(tr("FILE ERROR READING AN IMAGE."));
}

std::optional<std::vector<image_block>> load_images(std::string_view name, int count) {
    pc::File file = pc::open_file(name);
    if (!file) return std::nullopt;
    std::vector<image_block> blocks(count);
    // Each call reads on from where the last one stopped. A short file ends the program there, so
    // an empty result means only that the file did not open.
    for (image_block& block : blocks) block = load_image(file);
    return blocks;
}

void jmemcpy(std::span<std::uint8_t> destination, formats::Bytes source, std::size_t count) {
    count = std::min({count, destination.size(), source.size()});
    // memmove allows the two sides to overlap. An empty span may hold a null pointer, which must
    // not be passed even with a count of 0.
    if (count > 0) std::memmove(destination.data(), source.data(), count);
}

// A file that is there but cannot be opened counts as missing.
bool file_exists(std::string_view name) { return static_cast<bool>(pc::open_file(name)); }
