#pragma once

#include "world/records.h"

/// -1, 0 or 1: the better primary average first.
int compare_player_stats(const player_rec& a, const player_rec& b);

/// -1, 0 or 1: goalkeepers first, attackers last.
int compare_player_types(const player_rec& a, const player_rec& b);

/// Orders the squad and picks the formation as a computer manager does. A human-run club is put on its manager's first
/// formation.
void select_computer_team(int club);
