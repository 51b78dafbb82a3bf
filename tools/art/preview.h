#pragma once

#include "common/source.h"

namespace tools {

/// An enlarged PNG of a built picture, brush, font or file of image blocks, or of a drawing with its proofs shown.
Output compile_preview(const Source& source);

} // namespace tools
