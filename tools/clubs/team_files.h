#pragma once

#include <array>
#include <string_view>

#include "common/source.h"
#include "world/records.h"

namespace tools {

/// What the sources call the divisions in their titles.
inline constexpr std::array<std::string_view, division_count> division_titles{
    "Premier", "Division One", "Division Two", "Division Three", "Non-league", "Europe"};

/// A team file, from one country's clubs and the europe.txt and surnames.txt beside them. assets/clubs/README.md
/// describes the three.
Output compile_clubs(const Source& source);

} // namespace tools
