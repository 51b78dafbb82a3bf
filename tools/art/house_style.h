#pragma once

#include "art/colours.h"

// What every picture shares, read from assets/ when it is first asked for.
namespace tools {

const Colours& house_palette();
const formats::ImageBlock& house_big_font();
const formats::ImageBlock& house_prop_font();

std::string shared_piece_path(const std::string& name);

} // namespace tools
