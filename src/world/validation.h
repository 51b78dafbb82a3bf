#pragma once

// Whether a record that came from a file can be trusted: its names end, and whatever serves as an index is in range.

#include <span>

#include "world/fixtures.h"
#include "world/manager.h"
#include "world/records.h"

/// A filled slot.
bool is_valid_player(const player_rec& player);

/// In a game with this many human managers; a team file has none.
bool is_valid_team(const team_rec& team, int manager_count);

/// A manager who is in the game, and so has a club.
bool is_valid_manager(const manager_rec& manager);

bool is_valid_history(const history_rec& season);

/// Whether every club stands in the divisions exactly once, and in the one that its record names; no club ever enters
/// or leaves the European group. `places` holds the six divisions end to end.
bool are_valid_divisions(std::span<const std::int16_t> places, std::span<const team_rec> clubs);

/// A whole season in order of weeks, with room for the draws and the play-offs, whose sides are undecided or below
/// `side_limit`: num_teams for a saved list, team_ref_count for the template.
bool is_valid_fixture_list(std::span<const fixture_rec> fixtures, int side_limit);
