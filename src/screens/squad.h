#pragma once

#include <span>

#include "world/records.h"

/// The squad screen during a match. It exchanges the side's entries together with its players, and returns how many
/// substitutions are left.
int select_players_LITE(int manager, int subs_left, std::span<squad_rec, squad_slots> entries);

/// True if the manager leaves it to play the match.
inline bool select_players() { return false; } // UNBUILT
