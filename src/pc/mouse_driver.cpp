/*
 * Keeps the state of the mouse from host events and answers the program from it. mouse_event()
 * feeds position, buttons and a short queue of presses into one shared Driver; read_mouse() and
 * take_mouse_motion() poll the input first, while take_mouse_press() looks only at what is already
 * queued. The position is kept twice, clamped for the pointer and unclamped for measuring motion.
 */
#include "pc/mouse_driver.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "pc/equipment.h"
#include "pc/vesa.h"
#include "pc/vga.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr std::chrono::milliseconds press_lifetime{500};
constexpr std::size_t most_presses_kept = 8;

struct Range {
    int low = 0;
    int high = 0;

    int clamp(int value) const { return std::clamp(value, low, high); }
};

struct Press {
    MouseState state;
    host::Time time;
};

struct Driver {
    MouseState state{mouse_columns_per_pixel * screen_width / 2, screen_height / 2, 0};
    Range across{0, screen_width* mouse_columns_per_pixel - 1};
    Range down{0, screen_height - 1};
    // Has to stay declared after state, whose centre it copies: members are initialised in the
    // order of their declaration.
    MouseMotion unlimited{state.x, state.y};
    MouseMotion unlimited_when_taken = unlimited;
    std::deque<Press> presses;
    host::Time last_press{};
    bool cursor_shown = false;
};

Driver driver;

// A tap made long ago was meant for whatever the screen showed then.
bool is_stale(const Press& press) {
    // While a button is down the latest press does not age, so a program that asks late still gets
    // it.
    const bool still_down = driver.state.buttons != 0 && press.time == driver.last_press;
    return !still_down && host::now() - press.time > press_lifetime;
}

int pixels_per_row() { return find_vesa_mode(get_video_mode()) ? 2 : 1; }

void limit(Range& range, int from, int to) {
    // The ends may come in either order, but std::clamp needs the lower one first. Setting the
    // position again pulls the pointer into the new range at once.
    range = {std::min(from, to), std::max(from, to)};
    set_mouse_position(driver.state.x, driver.state.y);
}

} // namespace

void mouse_event(const host::Event& event) {
    if (!equipment().mouse) return;
    if (event.kind == host::Event::motion) {
        // Pixel 100, 60 becomes column 200 and row 60 in an ordinary mode, and column 100 and row
        // 30 in a VESA mode.
        driver.unlimited = {mouse_columns_per_pixel * event.x / pixels_per_row(), event.y / pixels_per_row()};
        set_mouse_position(driver.unlimited.x, driver.unlimited.y);
    } else if (event.kind == host::Event::press) {
        driver.state.buttons |= event.code;
        driver.last_press = event.time;
        if (driver.presses.size() == most_presses_kept) driver.presses.pop_front();
        driver.presses.push_back({driver.state, event.time});
    } else if (event.kind == host::Event::release) {
        driver.state.buttons &= ~event.code;
    }
}

void letter_mouse_cursor(host::Frame& frame) {
    if (!driver.cursor_shown) return;
    letter_character(frame, std::max(driver.state.x * pixels_per_row() / mouse_columns_per_pixel, 0),
                     std::max(driver.state.y * pixels_per_row(), 0), '^');
}

bool reset_mouse() {
    driver = {};
    return equipment().mouse;
}

MouseState read_mouse() {
    poll_input();
    return driver.state;
}

std::optional<MouseState> take_mouse_press() {
    while (!driver.presses.empty()) {
        const Press press = driver.presses.front();
        driver.presses.pop_front();
        if (!is_stale(press)) return press.state;
    }
    return std::nullopt;
}

void forget_mouse_presses() {
    // Events are taken in first, since a press that arrived afterwards would land in the queue
    // just cleared.
    take_events();
    driver.presses.clear();
}

std::int64_t mouse_held_time() {
    // Counts from the latest press of either button, so adding the second button starts the time
    // again.
    return driver.state.buttons == 0 ? 0 : (host::now() - driver.last_press) / std::chrono::milliseconds(1);
}

MouseMotion take_mouse_motion() {
    poll_input();
    // The current position becomes the start for the next call, so no stretch is reported twice.
    // set_mouse_position() changes neither value, and a program that recentres the pointer does
    // not see that as motion.
    const MouseMotion before = std::exchange(driver.unlimited_when_taken, driver.unlimited);
    return {driver.unlimited.x - before.x, driver.unlimited.y - before.y};
}

void set_mouse_position(int x, int y) {
    driver.state.x = driver.across.clamp(x);
    driver.state.y = driver.down.clamp(y);
}

void limit_mouse_x(int left, int right) { limit(driver.across, left, right); }

void limit_mouse_y(int top, int bottom) { limit(driver.down, top, bottom); }

void show_mouse_cursor(bool shown) { driver.cursor_shown = shown; }

void restart_mouse_driver() { driver = {}; }

} // namespace pc
