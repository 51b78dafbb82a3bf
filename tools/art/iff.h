#pragma once

#include "art/colours.h"

namespace tools {

/// A chunky IFF picture, each row padded to an even length with the given entry and packed by itself.
Output write_iff(formats::ImageView image, const Colours& palette, std::uint8_t padding);

} // namespace tools
