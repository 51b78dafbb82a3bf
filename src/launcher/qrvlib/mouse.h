#pragma once

#include "launcher/qrvlib/xbasic.h"

// The mouse, and a pointer that is drawn into gfx_out. Whoever draws where the pointer may be calls erase_mouse()
// first and draw_mouse() afterwards.
namespace qrv {

inline constexpr int left_button = 1;
inline constexpr std::string_view pointer_file = "mouse.bbm";

inline bool mouse_in = false;

/// The pointer's top left pixel, and the buttons, at the last poll.
inline int mx = 0;
inline int my = 0;
inline int mbuttons = 0;

/// Where the pointer was drawn last.
inline int lastmx = 0;
inline int lastmy = 0;

inline int mouse_width = 0;
inline int mouse_height = 0;
inline int mouse_mask_col = 0;

/// Kept for the caller; drawing takes no notice of them.
inline int hotspotx = 0;
inline int hotspoty = 0;

inline int mlimit_left = 0;
inline int mlimit_right = 0;
inline int mlimit_top = 0;
inline int mlimit_bottom = 0;

inline Bytes mouse_ptr_image;
inline Buffer mouse_background_save;
/// The pointer as it was loaded.
inline Buffer mouse_ptr_save;

/// The registers of the last call to the driver.
inline Registers mregs;

/// A machine without a driver is fatal.
void OpenMouse();
/// Returns whether there is a driver.
bool initmouse();
void grab_pointer();
void freemouse();
inline constexpr auto CloseMouse = freemouse;

void limit_mouse(int x1, int y1, int x2, int y2);

/// Polls the driver and draws nothing.
void get_mouse_position();
/// Polls, and moves the drawn pointer with the mouse.
void update_mouse();
void draw_mouse();
void erase_mouse();

/// The same three in another buffer, where the pointer's coordinates are multiplied by the scale.
void update_mouse_in(Buffer buffer, int scale);
void draw_mouse_in(Buffer buffer, int scale);
void erase_mouse_in(Buffer buffer, int scale);

/// Show and hide the driver's own cursor.
void mouse_on();
void mouse_off();

void set_hot_spots(int x, int y);

/// Draws the pointer from the caller's block from now on. False, and no change, if it is larger than 24 x 16.
bool set_mouse_ptr(Bytes image);
/// The same with a copy of the block.
void new_mouse(Bytes image);
void restore_mouse();

void show_mouse_position();

/// Waits until no button is down.
void debounce();
/// The same, but no longer than until the next timer tick. Returns whether the buttons are up.
bool debounce_quick();
/// Waits for a new press and for its release.
void wait_click();

/// How far the mouse has moved, in the driver's units, since the last call.
void get_mouse_movement(int& x, int& y);
void clear_mouse_movement();

} // namespace qrv
