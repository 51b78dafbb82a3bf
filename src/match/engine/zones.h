#pragma once

#include <array>
#include <cstdint>

#include "match/engine/match.h"

inline constexpr int no_owner = -1;

/// By row and column, as the side itself sees them: the entry of the player who owns the cell.
using ZoneMap = std::array<std::array<std::int8_t, pitch_columns>, pitch_rows>;
inline ZoneMap a_best_player{}, b_best_player{};

/// Gives each cell to the best of the players whose zones cover it, and each goal line to its keeper.
void best_player_map(int a, int b);

/// The side's owner of a cell of side A's grid.
inline int cell_owner(int side, Cell cell) {
    const Cell own = seen_by(side, cell);
    return (side == side_a ? a_best_player : b_best_player)[own.y][own.x];
}

/// The sizes of zone that tire a player and wear him out alike: 0 for the smallest to 3 for the largest.
inline int zone_class(const squad_rec& entry) {
    if (entry.zone_area < 30) return 0;
    if (entry.zone_area < 50) return 1;
    if (entry.zone_area < 70) return 2;
    return 3;
}
