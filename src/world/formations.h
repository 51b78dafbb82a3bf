#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "world/records.h"

/// The pitch grid is seen from a club's own end: its last row is the club's goal line.
inline constexpr int pitch_columns = 16;
inline constexpr int pitch_rows = 24;
inline constexpr int last_column = pitch_columns - 1;
inline constexpr int last_row = pitch_rows - 1;

struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

/// A player's place on the grid, and the inclusive zone that he covers.
struct formation_slot {
    std::uint8_t x, y, xmin, ymin, xmax, ymax;

    bool operator==(const formation_slot&) const = default;
};

/// Entry k places the player of squad slot k.
using formation_rec = std::array<formation_slot, players_on_pitch>;
static_assert(sizeof(formation_rec) == 66);

inline constexpr int preset_count = 8;
inline constexpr std::array<std::string_view, preset_count> formation_names{"2-3-5", "3-2-5", "3-3-4", "3-4-3",
                                                                            "4-3-3", "4-4-2", "5-3-2", "5-4-1"};
extern const std::array<formation_rec, preset_count> preset_formations;
