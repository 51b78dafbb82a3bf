#pragma once

#include "art/drawing.h"

namespace tools {

/// Renders a drawing and maps it to its palette. Gradients are dithered; a flat colour never is.
formats::ImageBlock render(const Drawing& drawing);

} // namespace tools
