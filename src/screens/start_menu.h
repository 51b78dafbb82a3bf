#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The start menu. True if a saved game is to be resumed, whose slot is then in load_game; an empty slot starts a new
/// game.
bool new_or_cont();

/// Returns the name of the team file with which a new game is to be played.
std::string_view choose_team_file();

/// Asks for the names of one to four managers.
std::vector<std::string> enter_names();
