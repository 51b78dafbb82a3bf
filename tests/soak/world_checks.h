#pragma once

#include <span>
#include <string>

#include "world/records.h"

// Each of these returns what is wrong in words, or nothing if all is well.

/// For between two weeks: the divisions, the squads, the tables and the cups.
std::string flaw_in_world();

/// For after the last fixture: all has been played, and every cup has its one winner.
std::string flaw_in_finished_season();

/// Whether a figure of any player has wrapped round since `earlier`, a copy of `players` at most a week old.
std::string flaw_in_development(std::span<const player_rec> earlier);

/// For a manager's turn: the game, saved now, is taken by the loader and then saves to the same bytes.
std::string flaw_in_save();
