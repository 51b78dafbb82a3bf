#pragma once

#include <string_view>

#include "platform/palette.h"
#include "platform/screen.h"

// A picture that is missing or damaged is reported on the console and changes nothing; play goes on.
// Loading one is a change of picture to the mouse: see new_picture().

/// 0, after a report, if the file cannot be opened.
std::size_t get_file_length(std::string_view name);

bool load_lbmbody_and_cmap(Canvas destination, Palette& palette, std::string_view name);

/// Maps the bank and loads the picture into it, and its palette into screen_palette. Screen and DAC stay as they are.
bool load_picture_into_bank(int bank, std::string_view name);

/// The same, and sets the DAC at once. The caller copies the bank to the screen whenever it draws afresh.
void cut_to_picture(int bank, std::string_view name);

/// Shows the picture at once.
void display_lbm(std::string_view name);

/// The ordinary change of screen; it leaves the picture in bank 2, and that mapped. With no_fade for `up` the new
/// picture stands in the dark, for the caller to draw on before it calls fade_up256().
void fade_pic_swap(std::string_view name, int up = fade_step, int down = fade_step);

/// In both, `wait` is in tenths of a second; a negative one waits for a click. `spin` slows the rain.
void rain_on(std::string_view name, int wait, int spin);
void fade_display_lbm(std::string_view name, int wait, int up, int down);
