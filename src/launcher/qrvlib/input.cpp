/*
 * Changes a number while a mouse button is held. The pointer's column sets the step, which is read
 * anew on each pass, so moving to another digit changes the speed. The first step is made at once,
 * and a quick release ends the loop after it.
 */
#include "launcher/qrvlib/input.h"

#include <algorithm>

#include "formats/font.h"
#include "launcher/qrvlib/mouse.h"
#include "launcher/qrvlib/text.h"

namespace qrv {
namespace {

constexpr int slow_repeats = 7;
constexpr int slow_repeat_time = 350;
constexpr int fast_repeat_time = 125;

// False if the first step turned out to be a mere click.
bool wait_to_repeat(int steps_made) {
    if (steps_made == 1) return !debounce_quick();
    // Steps 2 to 8 are followed by the slow pause, later ones by the fast one.
    pause(steps_made <= 1 + slow_repeats ? slow_repeat_time : fast_repeat_time);
    return true;
}

} // namespace

int input_num(int x, int y, int digits, int digit_width, int height, int value, int min, int max) {
    const int right = x + digits * digit_width;
    draw_on_back_screen();
    int steps_made = 0;
    do {
        erase_mouse();
        // The sum is taken in 64 bits so that a large step cannot overflow before it is clamped.
        const std::int64_t stepped = value + input_num_handler(x, digits, digit_width);
        value = std::min<std::int64_t>(std::max<std::int64_t>(stepped, min), max);
        filled_rectangle(x, y, right - 1, y + height - 1, black);
        rj_printwee(right, y, std::to_string(value), no_colour, white, 0, formats::font_paper);
        draw_mouse();
        double_buffer();
        if (!wait_to_repeat(++steps_made)) break;
        update_mouse();
    } while (mbuttons != 0);
    update_mouse();
    double_buffer();
    gfx_out = screen;
    return value;
}

std::int64_t input_num_handler(int x, int digits, int digit_width) {
    if (mx < x || mx >= x + digits * digit_width) return 0;
    std::int64_t place_value = 1;
    // In a field of four digits 8 pixels wide, a pointer 10 pixels in is on the second digit, and
    // two rounds give 100.
    for (int digit = (mx - x) / digit_width + 1; digit < digits; ++digit) place_value *= 10;
    return mbuttons == left_button ? -place_value : place_value;
}

} // namespace qrv
