#pragma once

#include "art/xml.h"

// The two elements that are drawn pixel by pixel. Each becomes a group of plain paths, painted with @entries.
namespace tools {

/// Turns a <sprite>, a grid of characters, into paths. The key is that of its ancestors and its own, outermost first.
void expand_sprite(Element& sprite, std::string_view key);

/// Turns a <label> into paths that spell its text in one of the game's fonts.
void expand_label(Element& label);

} // namespace tools
