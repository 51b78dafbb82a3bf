/*
 * Answers software interrupts: it decodes a block of registers, calls the matching function of the
 * drives, the mouse or the video card, and writes the results back into the same block. The mouse
 * service also remembers what it last reported, because a program that polls can tell two clicks
 * apart only if it sees a release between them.
 */
#include "pc/real_mode.h"

#include <algorithm>
#include <string>
#include <utility>

#include "pc/dos_memory.h"
#include "pc/drives.h"
#include "pc/equipment.h"
#include "pc/mouse_driver.h"
#include "pc/vesa.h"
#include "pc/vga.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr std::size_t max_path_size = 128;
constexpr std::uint16_t driver_installed = 0xffff;
constexpr int both_buttons = 3;

std::optional<MouseState> unreported_press;
int reported_buttons = 0;

void video_service(RealModeCall& call) {
    const auto answer = [&](bool succeeded) {
        // Without VESA equipment AX keeps the function number, so the program finds no status
        // there.
        if (equipment().vesa) call.eax = succeeded ? vbe_succeeded : vbe_failed;
    };
    const auto info_block = dos_memory(linear_address(call.es, call.edi), vesa_info_size);
    switch (call.eax) {
    case video_set_dac_block:
        // Three bytes for each of the CX entries: 256 entries take 768 bytes.
        return set_dac_block(call.ebx, dos_memory(linear_address(call.es, call.edx), 3 * call.ecx));
    case vbe_controller_info:
        return answer(describe_vesa_controller(info_block));
    case vbe_mode_info:
        return answer(describe_vesa_mode(call.ecx, info_block));
    case vbe_set_mode:
        return answer(set_vesa_mode(call.ebx));
    case vbe_set_window:
        return answer(call.ebx == 0 && select_vesa_bank(call.edx));
    }
}

std::string path_argument(const RealModeCall& call) {
    const auto bytes = dos_memory(linear_address(call.ds, call.edx), max_path_size);
    // The path ends before its first zero byte; without one, the whole block is taken.
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

void dos_service(RealModeCall& call) {
    const auto fail = [&](DosError error) {
        call.eax = error;
        // The flag is only set here and not cleared on success, so a caller that tests it has to
        // pass it in clear.
        call.flags |= carry_flag;
    };
    // The function is in AH alone, so 0x3905 makes a directory just as 0x3900 does.
    switch (call.eax & 0xff00) {
    case dos_select_disk:
        select_drive(static_cast<std::uint8_t>(call.edx));
        break;
    case dos_make_directory:
        if (!make_directory(path_argument(call))) fail(dos_access_denied);
        break;
    case dos_change_directory:
        if (!change_directory(path_argument(call))) fail(dos_path_not_found);
        break;
    default:
        fail(dos_invalid_function);
    }
}

MouseState next_mouse_state() {
    // Polling comes before the queue is asked, so that a press which has just arrived can be
    // reported in this call.
    MouseState state = read_mouse();
    if (!unreported_press) unreported_press = take_mouse_press();
    if (unreported_press) {
        // Suppose two left clicks came and went between polls. The first call reports 1; the
        // second finds another press while 1 is still the last report, so it answers 0 and keeps
        // the press; the third reports it. A press that shows both buttons adds to the one held,
        // and needs no release in between.
        const bool release_missed = reported_buttons != 0 && unreported_press->buttons != both_buttons;
        state = *unreported_press;
        if (release_missed) {
            state.buttons = 0;
        } else {
            unreported_press.reset();
        }
    }
    reported_buttons = state.buttons;
    return state;
}

void mouse_service(RealModeCall& call) {
    // Coordinates are signed words: 0xffff means -1, not 65535.
    const int cx = signed_word(call.ecx);
    const int dx = signed_word(call.edx);
    switch (call.eax) {
    case mouse_reset:
        call.eax = reset_mouse() ? driver_installed : 0;
        break;
    case mouse_show_cursor:
    case mouse_hide_cursor:
        show_mouse_cursor(call.eax == mouse_show_cursor);
        break;
    case mouse_get_state: {
        const MouseState state = next_mouse_state();
        call.ebx = state.buttons;
        call.ecx = state.x;
        call.edx = state.y;
        break;
    }
    case mouse_set_position:
        set_mouse_position(cx, dx);
        break;
    case mouse_limit_x:
        limit_mouse_x(cx, dx);
        break;
    case mouse_limit_y:
        limit_mouse_y(cx, dx);
        break;
    case mouse_get_motion: {
        const MouseMotion motion = take_mouse_motion();
        // A negative distance is left as a 16-bit word, with the upper half of the register zero:
        // -3 becomes 0xfffd.
        call.ecx = static_cast<std::uint16_t>(motion.x);
        call.edx = static_cast<std::uint16_t>(motion.y);
        break;
    }
    }
}

} // namespace

void simulate_interrupt(int interrupt, RealModeCall& call) {
    if (interrupt == video_interrupt) video_service(call);
    if (interrupt == dos_interrupt) dos_service(call);
    if (interrupt == mouse_interrupt) mouse_service(call);
}

void restart_real_mode() {
    unreported_press.reset();
    reported_buttons = 0;
}

} // namespace pc
