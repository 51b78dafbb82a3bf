#pragma once

#include "common/source.h"

// The data files that are made from a drawing.
namespace tools {

/// A whole screen, or a sprite sheet.
Output compile_picture(const Source& source);

Output compile_brush(const Source& source);

/// One image block for each <block> of the drawing, or for all of it if it has none.
Output compile_blocks(const Source& source);

Output compile_pointer(const Source& source);

} // namespace tools
