/*
 * Gives the platform's globals their starting values again: those in headers directly, those
 * private to a source file through that file's own restart function. The Sound Blaster part closes
 * no stream and frees no DOS memory, and once cardtype is none kill_card() does nothing, so a card
 * in use has to be closed beforehand.
 */
#include "platform/restart.h"

#include "platform/emm.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "platform/mplay.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace {

// What the headers start them on.
void restart_mouse_globals() {
    mx = my = mbuttons = 0;
    mouse_in = false;
    mregs = {};
    lastmx = lastmy = 0;
    mlimit_left = mlimit_top = 0;
    // The whole screen, not the narrower limits of limit_mouse_to_screen().
    mlimit_right = screen_width - 1;
    mlimit_bottom = screen_height - 1;
    mouse_width = mouse_height = 0;
    mouse_mask_col = pointer_key;
    hotspotx = hotspoty = 0;
    mouse_ptr_image = {};
    mouse_background_save = {};
    mouse_ptr_save = {};
}

void restart_screen() {
    screen_palette = {};
    // Both must go back, or one test's buffer would receive the next one's drawing.
    frontscreen = text_destination = pc::vga_memory;
    old_mode = pc::text_mode;
    bigfont = propfont = weefont = {};
    pls_string.clear();
    text_observer = nullptr;
    info_text_save = {};
    sm_func = nullptr;
    menu_observer = nullptr;
}

} // namespace

void restart_platform() {
    emm_version = 0;
    emm_page_segment = 0;
    emm_num_pages = emm_avail_pages = emm_handle = 0;
    cardtype = SoundCard::none;
    restart_mouse_globals();
    restart_screen();
    restart_menu();
    restart_mouse();
    restart_pointer();
    restart_sound_blaster();
    restart_ultrasound();
}
