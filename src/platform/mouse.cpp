/*
 * Merges the mouse driver and the keyboard into one pointer, given by mx, my and mbuttons. Each
 * poll starts with mbuttons at 0 and reports a press once, then again as timed repeats while it is
 * held. A key is read only when the mouse has nothing to report; F1 to F3 act as buttons and the
 * direction keys move the pointer. The waiting functions are loops around these polls, and
 * debounce, forget_presses and keep_press settle what becomes of a press afterwards.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "language/format_text.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/timer.h"
#include "platform/restart.h"

namespace {

using pc::mouse_columns_per_pixel;

constexpr int key_step = 6;
constexpr int repeat_delay = 400;
constexpr int repeat_interval = 70;

struct KeyMove {
    int code;
    int across;
    int down;
};

constexpr std::array<KeyMove, 8> key_moves{{{pc::scan_up, 0, -1},
                                            {pc::scan_down, 0, 1},
                                            {pc::scan_left, -1, 0},
                                            {pc::scan_right, 1, 0},
                                            {pc::scan_home, -1, -1},
                                            {pc::scan_page_up, 1, -1},
                                            {pc::scan_end, -1, 1},
                                            {pc::scan_page_down, 1, 1}}};

struct Press {
    int x;
    int y;
    int buttons;
};

// What made the last press, for as long as holding it may repeat.
enum class Held { nothing, button, key };

Held held = Held::nothing;
std::int64_t next_repeat = 0;
bool repeated = false;
// A press that was polled but not acted on; the next poll reports it before any other.
std::optional<Press> kept_press;

void read_driver() {
    mregs = pc::read_mouse();
    mx = mregs.x / mouse_columns_per_pixel;
    my = mregs.y;
}

// The pointer goes to where the press was made, so a click counts there even if the mouse has
// moved on since.
void show_press(Press press, Held source) {
    mx = press.x;
    my = press.y;
    mbuttons = press.buttons;
    held = source;
    next_repeat = pc::milliseconds() + repeat_delay;
}

void show_repeat(int buttons, Held source) {
    // Only the source of the last press may repeat it. After a press at 1000 ms the first repeat
    // comes at 1400 at the earliest, and the next 70 ms or more after that.
    if (held != source || pc::milliseconds() < next_repeat) return;
    mbuttons = buttons;
    repeated = true;
    next_repeat = pc::milliseconds() + repeat_interval;
}

void poll_buttons() {
    mbuttons = 0;
    repeated = false;
    if (mouse_in) read_driver();

    if (const auto kept = std::exchange(kept_press, std::nullopt)) {
        // Passing held on unchanged lets the kept press go on repeating from its own source, with
        // the full delay counted anew.
        show_press(*kept, held);
    } else if (const auto press = pc::take_mouse_press()) {
        show_press({press->x / mouse_columns_per_pixel, press->y, press->buttons}, Held::button);
    } else if (mregs.buttons != 0) {
        show_repeat(mregs.buttons, Held::button);
    }
}

void step_pointer(const KeyMove& move) {
    const int x = mx + key_step * move.across;
    const int y = my + key_step * move.down;
    // A step that would cross a limit is dropped whole, not shortened: with the left limit at 5, a
    // step from 9 to 3 leaves the pointer at 9. A diagonal step is dropped on both axes.
    if (x < mlimit_left || x > mlimit_right || y < mlimit_top || y > mlimit_bottom) return;
    mx = x;
    my = y;
    // The driver must learn the new place, or the next poll would read the old one back.
    move_mouse();
}

void obey_key(pc::Key key) {
    // The character with the value of a scan code acts as that key does.
    const int code = key.scan_code != 0 ? key.scan_code : key.character;
    if (code >= pc::scan_f1 && code <= pc::scan_f3) {
        // F1 gives left_button, and the two keys after it give the next two values.
        const int buttons = code - pc::scan_f1 + left_button;
        if (key.repeated) {
            show_repeat(buttons, Held::key);
        } else {
            show_press({mx, my, buttons}, Held::key);
        }
    } else if (const auto* move = std::ranges::find(key_moves, code, &KeyMove::code); move != key_moves.end()) {
        step_pointer(*move);
    }
}

void follow_mouse() {
    if (mx != lastmx || my != lastmy) draw_mouse();
}

void end_press() {
    held = Held::nothing;
    mbuttons = 0;
    repeated = false;
}

bool newly_pressed() { return mbuttons != 0 && !repeated; }

} // namespace

bool initmouse() {
    constexpr int start_x = 160;
    constexpr int start_y_with_driver = 97;
    constexpr int start_y_without = 100;

    // Comes first, because limit_mouse and place_mouse ask mouse_in whether there is a driver to
    // tell, and the start row depends on it.
    mouse_in = pc::reset_mouse();
    mregs = {};
    mbuttons = 0;
    mouse_mask_col = pointer_key;
    set_hot_spots(0, 0);
    limit_mouse(0, 0, screen_width - 1, screen_height - 1);
    place_mouse(start_x, mouse_in ? start_y_with_driver : start_y_without);
    return mouse_in;
}

void limit_mouse(int left, int top, int right, int bottom) {
    if (mouse_in) {
        pc::limit_mouse_x(mouse_columns_per_pixel * left, mouse_columns_per_pixel * right);
        pc::limit_mouse_y(top, bottom);
    }
    mlimit_left = left;
    mlimit_top = top;
    mlimit_right = right;
    mlimit_bottom = bottom;
    // As a driver would: the keys could never bring back a pointer that was left outside.
    lastmx = mx = std::clamp(mx, left, right);
    lastmy = my = std::clamp(my, top, bottom);
}

void limit_mouse_to_screen() { limit_mouse(5, 5, 307, 191); }

void get_mouse_position() {
    poll_buttons();
    // At most one key is taken per poll. While a button is reported, keys stay waiting.
    if (mbuttons == 0 && pc::key_waiting()) obey_key(pc::read_key());
}

void update_mouse() {
    get_mouse_position();
    follow_mouse();
}

bool mouse_repeated() { return repeated; }

// Unlike mbuttons, this also answers between two repeats once a mouse button has been down for 400
// ms. A held key shows only in the polls that repeat it.
int held_buttons() {
    if (repeated) return mbuttons;
    return held == Held::button && pc::mouse_held_time() >= repeat_delay ? mregs.buttons : 0;
}

void keep_press() {
    // Repeats are not kept, since a button that is still down makes more of them.
    if (newly_pressed()) kept_press = {mx, my, mbuttons};
}

void forget_presses() {
    pc::forget_mouse_presses();
    kept_press.reset();
    end_press();
}

void new_picture() {
    // A press meant for the old picture must not act on the new one.
    forget_presses();
    erase_mouse();
}

void move_mouse() {
    mregs.x = mouse_columns_per_pixel * mx;
    mregs.y = my;
    pc::set_mouse_position(mregs.x, mregs.y);
}

void place_mouse(int x, int y) {
    lastmx = mx = x;
    lastmy = my = y;
    move_mouse();
}

void debounce() {
    // Keys, and presses made after this one, are left for whoever polls next.
    while (mregs.buttons != 0) {
        read_driver();
        follow_mouse();
    }
    end_press();
}

void wait_click() {
    draw_mouse();
    // Polls the mouse alone, so that a key is not turned into a movement or a button: any fresh
    // key ends the wait, while repeats of a held one are read and dropped.
    do {
        poll_buttons();
        follow_mouse();
    } while (!newly_pressed() && (!pc::key_waiting() || pc::read_key().repeated));
    debounce();
}

// Returns while the button may still be down; a caller that needs the release has to debounce.
int wait_press() {
    draw_mouse();
    do {
        update_mouse();
    } while (!newly_pressed());
    return mbuttons;
}

void wait_left_press() {
    // Presses of other buttons or combinations are used up here.
    while (wait_press() != left_button) {
    }
}

void mouse_on() {
    if (mouse_in) pc::show_mouse_cursor(true);
}

void mouse_off() {
    if (mouse_in) pc::show_mouse_cursor(false);
}

void show_mouse_position(int column, int row) {
    pc::set_cursor(column, row);
    pc::print(format_text("%3d, %3d, %3d", mx, my, mbuttons));
}

void restart_mouse() {
    held = Held::nothing;
    next_repeat = 0;
    repeated = false;
    kept_press.reset();
}
