/*
 * Keeps the pointer's image and shows it as a sprite: draw_mouse() fixes the place and hands over
 * two callbacks, one to save the background and paint, the other to put the background back. Both
 * work at lastmx and lastmy, so a change of mx and my shows only after the next draw_mouse(). The
 * image in use can be exchanged, while mouse_ptr_save keeps the loaded one for restore_mouse().
 */
#include "language/language.h"
#include "platform/failure.h"
#include "platform/mouse.h"
#include "platform/restart.h"

namespace {

constexpr int pointer_buffer_size =
    formats::max_pointer_width * formats::max_pointer_height + formats::block_header_size;

bool shown = false;

bool fits(const image_block& block) {
    return block.width <= formats::max_pointer_width && block.height <= formats::max_pointer_height;
}

void put_pointer() {
    // The background must be taken before the pointer covers it. Without a pointer the width is 0,
    // the right corner falls left of the left one, and the block comes out empty.
    mouse_background_save = get_image(lastmx, lastmy, lastmx + mouse_width - 1, lastmy + mouse_height - 1);
    palmask_put_image(lastmx, lastmy, mouse_ptr_image, mouse_mask_col);
}

void take_pointer() { put_image(lastmx, lastmy, mouse_background_save); }

} // namespace

void draw_mouse() {
    lastmx = mx;
    lastmy = my;
    shown = true;
    pc::set_sprite({put_pointer, take_pointer});
}

void erase_mouse() {
    shown = false;
    pc::set_sprite({});
}

bool pointer_shown() { return shown; }

void grab_pointer() {
    if (!allocate_or_report(2 * pointer_buffer_size)) return;
    const auto file = pc::read_file("MOUSEPTR.DAT");
    if (!file) {
        report_failure(tr("UNABLE TO OPEN MOUSE POINTER!"));
        return;
    }
    formats::Bytes bytes = *file;
    const std::optional<image_block> block = formats::read_image_block(bytes);
    if (!block || !fits(*block)) {
        report_failure(tr("FILE ERROR READING AN IMAGE."));
        return;
    }
    set_mouse_ptr(*block);
    mouse_ptr_save = *block;
}

void freemouse() {
    // The sprite goes first, while mouse_background_save still holds what take_pointer() puts
    // back.
    erase_mouse();
    set_mouse_ptr({});
    mouse_background_save = {};
    mouse_ptr_save = {};
}

void set_mouse_ptr(const image_block& block) {
    // A block that is too large leaves the pointer in use as it is.
    if (!fits(block)) return;
    mouse_ptr_image = block;
    mouse_width = block.width;
    mouse_height = block.height;
}

void new_mouse(const image_block& block) { set_mouse_ptr(block); }

void restore_mouse() { set_mouse_ptr(mouse_ptr_save); }

void set_hot_spots(int x, int y) {
    hotspotx = x;
    hotspoty = y;
}

void restart_pointer() { shown = false; }
