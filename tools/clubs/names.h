#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/source.h"

namespace tools {

/// The room that the screens have for a name: in characters, and in pixels of the proportional font.
struct NameRoom {
    std::size_t characters;
    int pixels;
};

inline constexpr NameRoom club_room{16, 86};    ///< beside "OPPONENTS" on the status panel
inline constexpr NameRoom ground_room{20, 110}; ///< beside "VENUE", and across the screen in the big font
inline constexpr NameRoom surname_room{12, 72};

/// The name in capitals. Fails unless it fits and is made of letters, spaces and the marks that both fonts have.
std::string stored_name(const Place& place, std::string_view name, NameRoom room);

} // namespace tools
