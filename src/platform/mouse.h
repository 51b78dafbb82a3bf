#pragma once

#include "pc/mouse_driver.h"
#include "platform/screen.h"

// The mouse, for which F1 to F3 and the cursor keys can stand in, and its pointer.
//
// The pointer is in video memory only while the monitor reads it. Whatever is drawn, saved or restored, and however
// draw_mouse() and erase_mouse() are paired, it leaves no trace: they only show and hide it.

inline constexpr int left_button = 1;
inline constexpr int right_button = 2;
inline constexpr int both_buttons = left_button | right_button;

inline constexpr int pointer_key = 15;

/// The pointer's top left pixel.
inline int mx = 0;
inline int my = 0;

/// The buttons that act at this poll. A press shows for exactly one poll, however short or long it is, and mx and my
/// are then where it was made. A held button shows again after 400 ms and then every 70 ms.
inline int mbuttons = 0;

inline bool mouse_in = false;

/// What last passed to or from the driver: a place in its own columns, and the buttons that are really down.
inline pc::MouseState mregs;

/// Where the pointer shows.
inline int lastmx = 0;
inline int lastmy = 0;

inline int mlimit_left = 0;
inline int mlimit_top = 0;
inline int mlimit_right = screen_width - 1;
inline int mlimit_bottom = screen_height - 1;

inline int mouse_width = 0;
inline int mouse_height = 0;
inline int mouse_mask_col = pointer_key;
inline int hotspotx = 0;
inline int hotspoty = 0;

inline image_block mouse_ptr_image;
inline image_block mouse_background_save;
/// The pointer as it was loaded.
inline image_block mouse_ptr_save;

/// Returns whether there is a driver.
bool initmouse();

void limit_mouse(int left, int top, int right, int bottom);
/// The limits of every ordinary screen: (5, 5) to (307, 191).
void limit_mouse_to_screen();

/// One poll of mouse and keyboard. A key that means nothing here is dropped.
void get_mouse_position();
/// Polls, and shows the pointer if it has moved. Every waiting loop calls this.
void update_mouse();

/// Whether what mbuttons shows is a held button's repeat rather than a new press.
bool mouse_repeated();
/// The buttons that have been held long enough to repeat, at every poll and not only at every 70 ms.
int held_buttons();

/// Makes the next poll show the press that this one has shown, for a caller that cannot use it yet.
void keep_press();

/// From here on only a new press counts: not one that waits, nor a button that is still down.
void forget_presses();
/// Forgets the presses and hides the pointer. Loading a picture calls this.
void new_picture();

/// Tells the driver of mx and my.
void move_mouse();
/// Puts the pointer somewhere else, with or without a driver.
void place_mouse(int x, int y);

/// Waits until no button is down.
void debounce();

/// Waits for a new press of a button, or of any key, and then for the button's release.
void wait_click();

/// Waits for a new press and returns its buttons. Unlike wait_click(), lets the cursor keys move the pointer meanwhile
/// and does not wait for the release.
int wait_press();
/// The same, until it is the left button alone.
void wait_left_press();

void draw_mouse();
void erase_mouse();
bool pointer_shown();

/// Loads the pointer. A failure is reported, and the game goes on without one.
void grab_pointer();
void freemouse();

/// Both refuse a block that is larger than 24 x 16.
void set_mouse_ptr(const image_block& block);
void new_mouse(const image_block& block);
void restore_mouse();

void set_hot_spots(int x, int y);
/// Show and hide the driver's own cursor.
void mouse_on();
void mouse_off();
/// Prints mx, my and mbuttons on the console.
void show_mouse_position(int column, int row);
