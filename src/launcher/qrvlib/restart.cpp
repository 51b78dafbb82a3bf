/*
 * Sets the library's globals back to their starting values, grouped into screen, input and list
 * box. The memory list is emptied in the same call as the buffers, so that no buffer goes on
 * pointing at a block the list has forgotten. The lbm and mouse parts have functions of their own,
 * because variables local to their source files cannot be reached from here.
 */
#include "launcher/qrvlib/restart.h"

#include "launcher/qrvlib/icons.h"
#include "launcher/qrvlib/keyboard.h"
#include "launcher/qrvlib/lbm.h"
#include "launcher/qrvlib/listbox.h"
#include "launcher/qrvlib/menu.h"
#include "launcher/qrvlib/mouse.h"
#include "launcher/qrvlib/svga.h"
#include "launcher/qrvlib/system.h"
#include "launcher/qrvlib/text.h"
#include "launcher/qrvlib/xbasic.h"

namespace qrv {
namespace {

// What the headers start them on.
void restart_screen() {
    gfx_out = screen = back_screen = temp_screen = {};
    screen_width = pc::screen_width;
    screen_height = pc::screen_height;
    screen_palette = screen_palette2 = {};
    old_mode = pc::text_mode;
    gfxopen = false;
    // Without these blocks getvesainfo() and getmodeinfo() fail until get_vesa_info_storage() is
    // called again.
    vgainfoblock = modeinfoblock = {};
    initial_mode = 0;
    svga_bank_granularity = 0;
    // No bank counts as selected, so the next select_svga_bank() does call the BIOS.
    current_bank = no_bank;
    svga_flag = false;
    virt_screen = {};
    bigfont = propfont = weefont = {};
    icon_gfx = {};
    icons = {};
    first_icon = 0;
    file_buffer = {};
}

void restart_input() {
    KeyMap = {};
    ScanCode = 0;
    keyboard_captured = false;
    origpmsel = origrmseg = origrmoff = 0;
    origpmoff = nullptr;
    mouse_in = false;
    mx = my = mbuttons = lastmx = lastmy = 0;
    mouse_width = mouse_height = mouse_mask_col = 0;
    hotspotx = hotspoty = 0;
    mlimit_left = mlimit_right = mlimit_top = mlimit_bottom = 0;
    mouse_ptr_image = {};
    mouse_background_save = mouse_ptr_save = {};
    mregs = {};
    // A function left here would be called by the next menu with a live item.
    sm_func = nullptr;
}

void restart_list_box() {
    lb_x = lb_y = lb_width = lb_height = 0;
    lb_list = {};
    lb_length = lb_max_lines = lb_text_height = lb_text_offset = lb_cur_pos = 0;
    lb_print = print_limited_string;
    // A scale of 0 keeps lb_handle_scroll() from acting before the next drawing.
    pixels_per_line = scroll_bar_offset = 0;
    // Being empty, the arrows are loaded again by the next lb_show_list().
    up_arrow = down_arrow = {};
}

} // namespace

void restart_qrvlib() {
    errfile = pc::print;
    mem_list = {};
    mem_count = 0;
    rmi = {};
    restart_screen();
    restart_input();
    restart_list_box();
    restart_lbm();
    restart_mouse();
}

} // namespace qrv
