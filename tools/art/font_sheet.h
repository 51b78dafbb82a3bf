#pragma once

#include "common/source.h"
#include "formats/font.h"

namespace tools {

/// The rows of the font that a glyph sheet draws. assets/README.md describes the sheets.
formats::ImageBlock draw_font(const Source& sheet);

Output compile_font(const Source& sheet);

} // namespace tools
