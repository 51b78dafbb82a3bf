#pragma once

#include <optional>

#include "world/formations.h"

// What a human manager may do to a formation of his own.

constexpr bool is_outfield(int entry) { return entry > 0 && entry < players_on_pitch; }

/// The entry of the outfield player who stands on a cell.
std::optional<int> outfield_player_at(const formation_rec& formation, Cell cell);

/// Moves a player, and his territory with him as far as the pitch allows. False, with nothing changed, if the cell is
/// another's or is not inside the pitch's outermost cells.
bool place_player(formation_rec& formation, int entry, Cell cell);

enum class EdgeMove { top_up, top_down, right_in, right_out, bottom_up, bottom_down, left_in, left_out };

/// Moves one edge of a territory by a cell: outwards as far as the pitch goes, inwards to a cell from the player.
void move_edge(formation_slot& slot, EdgeMove move);
