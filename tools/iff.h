#pragma once

#include "colours.h"

namespace tools {

inline constexpr int screen_width = 320;
inline constexpr int screen_height = 200;

/// A chunky IFF picture, each row padded to an even length with the given entry and packed by itself.
Output write_iff(formats::ImageView image, const Colours& palette, std::uint8_t padding);

} // namespace tools
