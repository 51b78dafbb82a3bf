#pragma once

#include <cstdint>
#include <optional>

// The driver counts 640 columns across a screen of 320 pixels. In a super-VGA mode a column is one pixel and a row two.
namespace pc {

inline constexpr int mouse_columns_per_pixel = 2;

struct MouseState {
    int x = 0;
    int y = 0;
    int buttons = 0; ///< 1 left, 2 right, 3 both
};

/// Centres the mouse and lifts its limits. False if there is no driver.
bool reset_mouse();

/// A poll: see wait_for_input() in pc/timer.h.
MouseState read_mouse();

/// The state at the oldest press not yet taken, however short it was. A press keeps for half a second.
std::optional<MouseState> take_mouse_press();
void forget_mouse_presses();

/// For how many milliseconds the buttons have been down since the last press; 0 if none is.
std::int64_t mouse_held_time();

struct MouseMotion {
    int x = 0;
    int y = 0;
};

/// How far the mouse has gone since the last call, whatever its limits.
MouseMotion take_mouse_motion();

/// Holds until the mouse itself is moved again.
void set_mouse_position(int x, int y);
void limit_mouse_x(int left, int right);
void limit_mouse_y(int top, int bottom);

/// The driver's own cursor, which starts out hidden.
void show_mouse_cursor(bool shown);

} // namespace pc
