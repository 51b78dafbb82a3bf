/*
 * Reads the mouse through its driver and draws a software pointer. A poll stores the position in
 * mx and my; if it differs from lastmx and lastmy, the saved background is put back at the old
 * place, and the new place is saved before the pointer is drawn on it. OpenMouse() sets up the
 * driver and then the blocks that this drawing needs. The pointer picture is either the library's
 * own block or one that belongs to the caller.
 */
#include "launcher/qrvlib/mouse.h"

#include <algorithm>
#include <utility>

#include "launcher/qrvlib/lbm.h"
#include "launcher/qrvlib/restart.h"
#include "pc/mouse_driver.h"
#include "pc/timer.h"

namespace qrv {
namespace {

using pc::mouse_columns_per_pixel;
using pc::signed_word;

constexpr std::string_view module_name = "mouse";
constexpr int pointer_block_size =
    formats::block_header_size + formats::max_pointer_width * formats::max_pointer_height;
constexpr int start_x = 160;
constexpr int start_y = 97;

// What mouse_ptr_image shows unless set_mouse_ptr() has put a caller's block there.
Buffer own_pointer;

// The driver's answers replace the arguments in mregs, so results must be read before the next
// call.
void call_driver(pc::MouseFunction function, int cx = 0, int dx = 0) {
    mregs = {.ax = function, .cx = static_cast<std::uint16_t>(cx), .dx = static_cast<std::uint16_t>(dx)};
    rmi_int(pc::mouse_interrupt, mregs, mregs, {});
}

// Both own_pointer and the background block have room for the largest pointer and no more, so a
// larger picture must be refused here.
bool fits_pointer(Bytes block) {
    const formats::ImageView image = image_of(block);
    return !image.pixels.empty() && image.width <= formats::max_pointer_width &&
           image.height <= formats::max_pointer_height;
}

} // namespace

void OpenMouse() {
    if (!initmouse()) exit_error("Invalid mouse driver\n");
    grab_pointer();
}

bool initmouse() {
    call_driver(pc::mouse_reset);
    mouse_in = mregs.ax != 0;
    if (!mouse_in) return false;
    call_driver(pc::mouse_set_position, start_x * mouse_columns_per_pixel, start_y);
    get_mouse_position();
    set_hot_spots(0, 0);
    mouse_mask_col = black;
    // With both positions equal, the first update does not try to erase a pointer that has not
    // been drawn.
    lastmx = mx;
    lastmy = my;
    limit_mouse(0, 0, pc::screen_width - 1, pc::screen_height - 1);
    return true;
}

void grab_pointer() {
    own_pointer = jmalloc(pointer_block_size, module_name, __LINE__);
    mouse_background_save = jmalloc(pointer_block_size, module_name, __LINE__);
    LoadBbm(pointer_file, own_pointer);
    if (!set_mouse_ptr(own_pointer)) exit_damaged(pointer_file);
    mouse_ptr_save = jmalloc(pointer_block_size, module_name, __LINE__);
    // This copy is what restore_mouse() goes back to, as new_mouse() overwrites own_pointer.
    std::ranges::copy(own_pointer, mouse_ptr_save.begin());
}

void freemouse() {
    // The view may point into own_pointer, so it is dropped before that block is freed.
    mouse_ptr_image = {};
    for (Buffer* block : {&mouse_background_save, &own_pointer, &mouse_ptr_save}) {
        jfree(block->data());
        *block = {};
    }
}

void limit_mouse(int x1, int y1, int x2, int y2) {
    call_driver(pc::mouse_limit_x, x1 * mouse_columns_per_pixel, x2 * mouse_columns_per_pixel);
    call_driver(pc::mouse_limit_y, y1, y2);
    mlimit_left = x1;
    mlimit_top = y1;
    mlimit_right = x2;
    mlimit_bottom = y2;
}

void get_mouse_position() {
    call_driver(pc::mouse_get_state);
    mbuttons = signed_word(mregs.bx);
    // The driver counts columns in finer steps than pixels, hence the division. Rows need none.
    mx = signed_word(mregs.cx) / mouse_columns_per_pixel;
    my = signed_word(mregs.dx);
}

void update_mouse() { update_mouse_in(gfx_out, 1); }
void draw_mouse() { draw_mouse_in(gfx_out, 1); }
void erase_mouse() { erase_mouse_in(gfx_out, 1); }

void update_mouse_in(Buffer buffer, int scale) {
    get_mouse_position();
    if (mx == lastmx && my == lastmy) return;
    // Erasing needs the old lastmx and lastmy, which drawing replaces, so the order matters.
    erase_mouse_in(buffer, scale);
    draw_mouse_in(buffer, scale);
}

void draw_mouse_in(Buffer buffer, int scale) {
    lastmx = mx;
    lastmy = my;
    const int x = mx * scale;
    const int y = my * scale;
    // get_image() reads from gfx_out, which is therefore switched to the buffer for the save and
    // then put back. The save comes before the pointer is drawn; drawing twice without erasing
    // would save the pointer as background.
    const Buffer target = std::exchange(gfx_out, buffer);
    get_image(x, y, x + mouse_width - 1, y + mouse_height - 1, mouse_background_save);
    gfx_out = target;
    maskto_put_image(buffer, x, y, mouse_ptr_image, mouse_mask_col);
}

void erase_mouse_in(Buffer buffer, int scale) {
    // The last drawn place is used, not mx and my, which a poll may have changed since.
    maskto_put_image(buffer, lastmx * scale, lastmy * scale, mouse_background_save, no_colour);
}

void mouse_on() {
    if (mouse_in) call_driver(pc::mouse_show_cursor);
}

void mouse_off() { call_driver(pc::mouse_hide_cursor); }

void set_hot_spots(int x, int y) {
    hotspotx = x;
    hotspoty = y;
}

bool set_mouse_ptr(Bytes image) {
    if (!fits_pointer(image)) return false;
    // Just a view is kept, so the caller's block has to stay in memory while it is the pointer.
    mouse_ptr_image = image;
    mouse_width = image_of(image).width;
    mouse_height = image_of(image).height;
    return true;
}

void new_mouse(Bytes image) {
    if (!fits_pointer(image)) return;
    const formats::ImageView view = image_of(image);
    std::ranges::copy(view.pixels, shape_image(own_pointer, view.width, view.height).begin());
    // Called again even if own_pointer is in use already, to take over the new width and height.
    set_mouse_ptr(own_pointer);
}

void restore_mouse() { new_mouse(mouse_ptr_save); }

void show_mouse_position() { pc::print(formatted("%3d,%3d,%3d", mx, my, mbuttons)); }

void debounce() {
    while (mbuttons != 0) update_mouse();
}

bool debounce_quick() {
    // The wait ends at the next change of the tick count, so a call in the middle of a tick waits
    // for less than a whole one.
    const std::uint32_t tick = pc::timer_ticks();
    while (mbuttons != 0 && pc::timer_ticks() == tick) update_mouse();
    return mbuttons == 0;
}

void wait_click() {
    // A button that is already down must come up first, or it would pass for the new press.
    debounce();
    while (mbuttons == 0) update_mouse();
    debounce();
}

void get_mouse_movement(int& x, int& y) {
    call_driver(pc::mouse_get_motion);
    x = signed_word(mregs.cx);
    y = signed_word(mregs.dx);
}

// Reading the motion restarts the driver's count, so the results can be dropped.
void clear_mouse_movement() {
    call_driver(pc::mouse_get_motion);
    call_driver(pc::mouse_get_motion);
}

void restart_mouse() { own_pointer = {}; }

} // namespace qrv
