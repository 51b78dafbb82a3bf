/*
 * Holds the display's mode, palette, sprite and retrace time, and builds a host frame from them on
 * demand. Programs write to vga_memory and the palette whenever they like; the result appears when
 * scan_out runs. It takes the pixels from vga_memory or, in a super-VGA mode, from the card's
 * memory, adds the palette, and letters the console and the mouse cursor on top.
 */
#include "pc/vga.h"

#include <algorithm>

#include "pc/console.h"
#include "pc/equipment.h"
#include "pc/vesa.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr host::Time retrace_time{1500};
constexpr int dac_value_mask = 63;

int current_mode = text_mode;
std::array<std::uint8_t, 3 * dac_entries> dac_values{};
Sprite current_sprite;
host::Time retrace_end{};

// Widens six bits to eight by repeating the top two bits at the bottom, so that 63 becomes 252 | 3
// = 255 and 0 stays 0.
std::uint8_t brightness(std::uint8_t dac_value) { return dac_value << 2 | dac_value >> 4; }

// The sprite is put in just before the copy and taken out right after it, so programs do not find
// it in vga_memory.
void scan_picture(host::Frame& frame) {
    if (current_sprite.put) current_sprite.put();
    std::copy_n(vga_memory.begin(), screen_size, frame.pixels.begin());
    if (current_sprite.take) current_sprite.take();
}

void scan_palette(host::Frame& frame) {
    for (int entry = 0; entry < dac_entries; ++entry) {
        const std::uint8_t* values = &dac_values[3 * entry];
        frame.palette[entry] = {brightness(values[0]), brightness(values[1]), brightness(values[2])};
    }
}

} // namespace

void set_video_mode(int mode) {
    const bool is_graphics = mode == graphics_mode || find_vesa_mode(mode);
    // The text mode needs no VGA; the others do. A refused mode returns before anything is
    // cleared.
    if (mode != text_mode && !(is_graphics && equipment().vga)) return;
    current_mode = mode;
    vga_memory.fill(0);
    clear_console();
}

int get_video_mode() { return current_mode; }

void set_dac_block(int first, std::span<const std::uint8_t> colours) {
    std::size_t index = 3 * first;
    // The index wraps at the end of the palette: six values from entry 255 on fill that entry and
    // then entry 0.
    for (const std::uint8_t value : colours) dac_values[index++ % dac_values.size()] = value & dac_value_mask;
}

const std::array<std::uint8_t, 3 * dac_entries>& dac() { return dac_values; }

void wait_retrace() {
    // The division rounds down, so a call at 3.5 frames waits for frame 4, and one exactly at
    // frame 4 waits for frame 5.
    pause_until((host::now() / host::frame_time + 1) * host::frame_time);
    // Counted from the waking, which may be late, so that the caller always has a whole retrace to work in.
    retrace_end = host::now() + retrace_time;
}

bool in_retrace() { return host::now() < retrace_end; }

void set_sprite(Sprite sprite) { current_sprite = sprite; }

host::Frame scan_out() {
    host::Frame frame;
    const VesaMode* wide = find_vesa_mode(current_mode);
    frame.width = wide ? wide->width : screen_width;
    frame.height = wide ? wide->height : screen_height;
    // These pixels start as zeros and stay so in text mode, where only the lettering is added.
    frame.pixels = wide ? vesa_picture(*wide) : std::vector<std::uint8_t>(screen_size);
    if (current_mode == graphics_mode) scan_picture(frame);
    if (current_mode != text_mode) scan_palette(frame);
    letter_console(frame);
    letter_mouse_cursor(frame);
    return frame;
}

void restart_vga() {
    vga_memory = {};
    current_mode = text_mode;
    dac_values = {};
    current_sprite = {};
    retrace_end = {};
}

} // namespace pc
