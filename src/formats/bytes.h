#pragma once

#include <cstdint>
#include <span>

namespace formats {

/// The contents of a file, or a part of them.
using Bytes = std::span<const std::uint8_t>;

} // namespace formats
