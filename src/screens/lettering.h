#pragma once

#include <string_view>

#include "platform/menu.h"

// The inks that the management screens share.

inline constexpr int black = 0;
inline constexpr int white = 15;

/// Small letters shaded down the palette's gold, straight over the picture.
void print_gold(int x, int y, std::string_view text);
void print_gold_right(int right, int y, std::string_view text);

void black_out(const button_rec& box);

/// Blacks the box out, and prints the text against its right edge in the big font.
void print_in_box(const button_rec& box, std::string_view text);
