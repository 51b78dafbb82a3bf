#pragma once

// The names of things in the records. Whoever shows one passes it through tr().

#include <array>
#include <string_view>

#include "language/language.h"
#include "world/records.h"

extern const std::array<std::string_view, nationality_count> nat_text;

/// By position: one letter, and three. The longer table ends with "any position".
extern const std::array<std::string_view, position_count> player_type_text;
extern const std::array<std::string_view, position_count + 1> player_type_text2;

/// By competition: the title of a table or a list of fixtures, and the name that goes with a result.
extern const std::array<std::string_view, competition_count> division_names;
extern const std::array<std::string_view, competition_count> match_types;
