#pragma once

#include <string_view>

/// The start menu and, for a new game, the clubs, the managers and their first jobs. A saved game is only chosen here:
/// play_season() reads it.
void initialise();

/// Sets the world up from a team file. If that is missing or damaged, says so and ends the program.
void load_teams(std::string_view path);
