#pragma once

#include <span>

#include "world/records.h"

/// The current manager's squad screen. True if he leaves it to play the match.
bool select_players();

/// The squad screen during a match. It exchanges the side's entries together with its players, and returns how many
/// substitutions are left.
int select_players_LITE(int manager, int subs_left, std::span<squad_rec, squad_slots> entries);
