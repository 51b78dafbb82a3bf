#pragma once

#include <array>

/// Where the four shades of the home club's figures begin in the palette, and those of the away club's.
inline constexpr std::array kit_entries{251, 247};

/// Copies a kit of kit_colour into screen_palette, lightest shade first. It shows with the next fade-up.
void put_kit_in_palette(int first_entry, int kit);
