/*
 * Sets up the graphics mode, draws into pixel buffers and drives the palette. OpenGfx() comes
 * first: it points `screen` and gfx_out at video memory and allocates the DOS buffers through
 * which colours reach the BIOS. Drawing goes through Canvas, which clips, and lands in whatever
 * gfx_out names at the time, so draw_on_back_screen() and show_back_screen() redirect it just by
 * changing that span. Palette changes end in set_colours(), and the fades use screen_palette2 as
 * their working copy.
 */
#include "launcher/qrvlib/xbasic.h"

#include <algorithm>
#include <cstdlib>

#include "pc/timer.h"

namespace qrv {
namespace {

constexpr std::string_view module_name = "xbasic";
constexpr int palette_size = 3 * pc::dac_entries;
constexpr int colours_per_part = 32;

// Covers 320 x 200 whatever the present mode, or less if the buffer is smaller.
void fill_screen(Buffer buffer, int colour) {
    Canvas::narrow(buffer).fill(0, 0, pc::screen_width - 1, pc::screen_height - 1, colour);
}

// Brings the two sides of an outline onto the screen. False if the outline is not to be drawn.
bool clip_sides(int& low, int& high, int last) {
    // Strictly inside, so a side on the border does not count. With a last column of 319, the
    // sides -5 and 100 become 0 and 100, while -5 and 319 are refused.
    const auto inside = [last](int side) { return side > 0 && side < last; };
    if ((low < 0 && !inside(high)) || (high > last && !inside(low))) return false;
    low = std::max(low, 0);
    high = std::min(high, last);
    return true;
}

void set_colours(std::uint32_t palette, std::uint32_t first, std::uint32_t count) {
    // The BIOS expects the table's address in ES:DX, the first colour in BX and their number in
    // CX. The linear address 0x12345 becomes segment 0x1234 and offset 5.
    Registers registers{.ax = pc::video_set_dac_block, .bx = first, .cx = count, .dx = offset_of(palette)};
    rmi_int(pc::video_interrupt, registers, registers, {.es = segment_of(palette)});
}

} // namespace

void OpenGfx() {
    old_mode = video_mode(pc::graphics_mode);
    get_screen_address();
    get_palette_storage();
    gfxopen = true;
    cls(black);
}

void CloseGfx() { pc::set_video_mode(old_mode); }

int video_mode(int mode) {
    const int previous = pc::get_video_mode();
    pc::set_video_mode(mode);
    return previous;
}

Buffer get_screen_address() { return gfx_out = screen = Buffer(pc::vga_memory).first(pc::screen_size); }

void get_back_screen() {
    back_screen = jmalloc(pc::screen_size, module_name, __LINE__);
    if (back_screen.empty()) exit_error("back screen memory allocation error\n");
}

void get_temp_screen() {
    temp_screen = jmalloc(pc::screen_size, module_name, __LINE__);
    if (temp_screen.empty()) exit_error("temp screen memory allocation error\n");
}

void copy_screen(Buffer destination, Bytes source) {
    // The smallest of the three sizes wins, so a buffer that was never allocated copies nothing.
    const auto count = std::min<std::size_t>({pc::screen_size, destination.size(), source.size()});
    std::ranges::copy(source.first(count), destination.begin());
}

void double_buffer() { copy_screen(screen, back_screen); }

void cls(int colour) {
    fill_screen(gfx_out, colour);
    wait_vb();
}

// Needs get_back_screen() first: with an empty back screen, all drawing would be clipped away.
void draw_on_back_screen() {
    copy_screen(back_screen, screen);
    gfx_out = back_screen;
}

void show_back_screen() {
    wait_vb();
    double_buffer();
    gfx_out = screen;
}

// Only whole rows that the buffer really has are counted. This is what lets holds() vouch for
// every index into the pixels.
Canvas::Canvas(Buffer buffer, int columns, int most_rows)
    : pixels(buffer), width(columns), height(std::min<int>(most_rows, buffer.size() / columns)) {}

Canvas::Canvas(Buffer buffer) : Canvas(buffer, screen_width, screen_height) {}

// The buffer's size serves as a row limit that never bites. A buffer of 640 x 480 counts as 960
// rows of 320.
Canvas Canvas::narrow(Buffer buffer) { return {buffer, pc::screen_width, static_cast<int>(buffer.size())}; }

void Canvas::put(int x, int y, int colour) const {
    // Only the low byte is stored, so no_colour would be written as 255. Callers must leave such
    // pixels out themselves.
    if (holds(x, y)) pixels[y * width + x] = colour;
}

void Canvas::put_row(int x, int y, Bytes row, int mask) const {
    const int left = std::max(x, 0);
    // A row of 10 pixels at x = -3 keeps 7, taken from its fourth pixel on. At x = 315 on a canvas
    // 320 wide it keeps 5. The count must be checked before the spans are cut.
    const int count = std::min<int>(x + row.size(), width) - left;
    if (count <= 0 || !holds(left, y)) return;
    const Bytes source = row.subspan(left - x, count);
    const Buffer target = pixels.subspan(y * width + left, count);
    if (mask < 0) {
        std::ranges::copy(source, target.begin());
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (source[i] != mask) target[i] = source[i];
    }
}

void Canvas::fill(int x1, int y1, int x2, int y2, int colour) const {
    const int left = std::max(x1, 0);
    // Corners in the wrong order give a count of 0 or less, and nothing is filled.
    const int count = std::min(x2, width - 1) - left + 1;
    if (count <= 0) return;
    for (int y = std::max(y1, 0); y <= std::min(y2, height - 1); ++y) {
        std::ranges::fill(pixels.subspan(y * width + left, count), colour);
    }
}

formats::ImageView image_of(Bytes block) {
    if (block.size() < formats::block_header_size) return {};
    const Bytes pixels = block.subspan(formats::block_header_size);
    const std::size_t count = block[0] * block[1];
    // The empty view has no rows, so the loops of callers do nothing.
    if (pixels.size() < count) return {};
    return {block[0], block[1], pixels.first(count)};
}

Buffer shape_image(Buffer block, int width, int height) {
    // The sides are checked before they are multiplied, and each must fit into its single header
    // byte.
    if (std::min(width, height) < 0 || std::max(width, height) > formats::max_block_side ||
        std::ssize(block) < formats::block_header_size + width * height) {
        exit_error("Image too large for its block!");
    }
    block[0] = width;
    block[1] = height;
    return block.subspan(formats::block_header_size, width * height);
}

int plot_pixel(int x, int y, int colour) {
    const Canvas canvas(gfx_out);
    const int previous = canvas.get(x, y);
    canvas.put(x, y, colour);
    return previous;
}

void maskto_put_image(Buffer destination, int x, int y, Bytes image, int mask) {
    const Canvas canvas(destination);
    const formats::ImageView view = image_of(image);
    for (int row = 0; row < view.height; ++row) canvas.put_row(x, y + row, view.row(row), mask);
}

void get_image(int x1, int y1, int x2, int y2, Buffer image) {
    const Canvas canvas(gfx_out);
    // The room is exactly as large as the loops below need. Reversed corners count as a side of 0,
    // and then no pixel is written.
    auto pixel = shape_image(image, std::max(x2 - x1 + 1, 0), std::max(y2 - y1 + 1, 0)).begin();
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) *pixel++ = canvas.get(x, y);
    }
}

int get_image_size(int x1, int y1, int x2, int y2) {
    return (x2 - x1 + 1) * (y2 - y1 + 1) + formats::block_header_size;
}

void y_flip_image(Buffer image) {
    const formats::ImageView view = image_of(image);
    const auto row = [&](int y) { return image.subspan(formats::block_header_size + y * view.width, view.width); };
    // Of five rows, 0 changes with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < view.height / 2; ++y) std::ranges::swap_ranges(row(y), row(view.height - 1 - y));
}

void swap(int& a, int& b) { swap_ints(a, b); }

void line(int x1, int y1, int x2, int y2, int colour) {
    // The loop runs from left to right, so the ends change places together if necessary.
    if (x2 < x1) {
        swap(x1, x2);
        swap(y1, y2);
    }
    const int dx = x2 - x1;
    const int dy = std::abs(y2 - y1);
    const int step = y2 > y1 ? 1 : -1;
    // The sign of the error decides when y moves, by at most one row for each column. From (0, 0)
    // to (4, 2) it starts at 0, and the rows drawn are 0, 1, 1, 2, 2.
    int error = 2 * dy - dx;
    for (int x = x1, y = y1; x <= x2; ++x) {
        plot_pixel(x, y, colour);
        if (error >= 0) {
            y += step;
            error -= 2 * dx;
        }
        error += 2 * dy;
    }
}

void filled_rectangle(int x1, int y1, int x2, int y2, int colour) { Canvas(gfx_out).fill(x1, y1, x2, y2, colour); }

void empty_rectangle(int x1, int y1, int x2, int y2, int colour) {
    // Both pairs are clipped before the first side is drawn, so a refused outline leaves no trace.
    if (!clip_sides(x1, x2, screen_width - 1) || !clip_sides(y1, y2, screen_height - 1)) return;
    filled_rectangle(x1, y1, x2, y1, colour);
    filled_rectangle(x1, y1 + 1, x1, y2, colour);
    filled_rectangle(x2, y1 + 1, x2, y2, colour);
    filled_rectangle(x1, y2, x2, y2, colour);
}

void get_palette_storage() {
    screen_palette = alloc_dos_buffer(palette_size, "sp1");
    screen_palette2 = alloc_dos_buffer(palette_size, "sp2");
}

void release_palette_storage() {}

void SetPalette_VGA256() { set_colours(screen_palette.address, 0, pc::dac_entries); }

void black_palette() {
    std::ranges::fill(screen_palette.bytes(), 0);
    SetPalette_VGA256();
}

void set_part_palette(std::uint32_t palette, int first) {
    // Waiting first puts the change into the retrace, where it does not disturb the picture.
    pc::wait_retrace();
    set_colours(palette, first, colours_per_part);
}

void Slow_SetPalette_VGA256(const DosBuffer& palette) {
    for (int first = 0; first < pc::dac_entries; first += colours_per_part) {
        // Each colour takes three bytes, so the part that starts at colour 32 lies 96 bytes in.
        // All 256 colours take eight retraces.
        set_part_palette(palette.address + 3 * first, first);
    }
}

void wait_vb() {
    // If a retrace is already under way, only the rest of it is waited for.
    if (!pc::in_retrace()) pc::wait_retrace();
    while (pc::in_retrace()) pc::delay(1);
}

// The step must be at least 1, or the loop would not end for a palette that is not black. The
// palette must not be screen_palette2, which is cleared before the target is read.
void fade_up256(const DosBuffer& palette, int step) {
    const Bytes target = palette.bytes();
    const Buffer work = screen_palette2.bytes();
    std::ranges::fill(work, 0);
    set_colours(screen_palette2.address, 0, pc::dac_entries);
    do {
        // Each level stops at its own goal: with a step of 16, a goal of 40 is reached by 16, 32
        // and 40. Low levels therefore arrive earlier than high ones.
        std::ranges::transform(work, target, work.begin(),
                               [step](int level, int goal) { return std::min(level + step, goal); });
        Slow_SetPalette_VGA256(screen_palette2);
    } while (!std::ranges::equal(work, target));
}

void fade_down256(const DosBuffer& palette, int step) {
    const Buffer work = screen_palette2.bytes();
    // The fade works on a copy, so the given palette survives for a later fade_up256().
    std::ranges::copy(palette.bytes(), work.begin());
    do {
        // Stops at 0 instead of wrapping round: 40 falls by 16 to 24, 8 and 0. Here too the step
        // must be at least 1.
        for (std::uint8_t& level : work) level = std::max(level - step, 0);
        Slow_SetPalette_VGA256(screen_palette2);
    } while (std::ranges::max(work) > 0);
}

} // namespace qrv
