#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// Fills the allocated world with the first num_teams clubs of a team file and deals them out to the divisions. False,
/// with the world untouched, if the file is missing, cut short or holds an impossible value.
[[nodiscard]] bool read_team_file(std::string_view path);

/// The same from a file's contents.
[[nodiscard]] bool read_teams(std::span<const std::uint8_t> bytes);

/// Rolls every player of a newly read world afresh for his club's level.
void randomise_players();
