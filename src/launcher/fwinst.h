#pragma once

#include <string>

// The launcher: one screen of choices, then the installation from the CD, then the game.
namespace fwinst {

/// The whole program. Returns its exit status, which is the game's if it gets that far.
int run_launcher();

/// Draws the picture and the choices into gfx_out.
void draw_screen();

/// Takes up to `len` letters, hyphens and inner spaces in the big font, until Enter; keys typed before the call are
/// dropped.
/// After a backspace it draws the line afresh on what the back screen holds.
void input_string(int x, int y, std::string& buf, int len);

} // namespace fwinst
