#pragma once

#include <array>
#include <cstdint>

// Sines and cosines of whole degrees, times 65536. Pi is taken as 3.14159, so the sine of 90 degrees is 65535.
namespace qrv {

inline constexpr int full_circle = 360;
using TrigTable = std::array<std::int32_t, full_circle>;

extern const TrigTable sin_tab;
extern const TrigTable cos_tab;

/// The angle lies in 0..359.
std::int32_t jsin(int angle);
std::int32_t jcos(int angle);

} // namespace qrv
