#pragma once

#include <cstdint>

#include "world/saturate.h"

/// Whole money units, wide enough that no sum of stored amounts overflows. The records' fields have 32 bits: store
/// with saturate() or saturating_add().
using Money = std::int64_t;

/// Ticket prices alone are kept in hundredths.
inline constexpr int hundredths_per_unit = 100;

inline constexpr int paid_weeks = 42;

/// What an annual salary or wage costs each week.
constexpr Money weekly_share(Money annual) { return annual / paid_weeks; }
