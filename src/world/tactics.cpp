/*
 * Edits a formation on behalf of its owner: finds who stands on a cell, moves a player together
 * with his territory, and moves single territory edges. Edges are unsigned bytes, so the helpers
 * rely on wrap-round and limit tests to stay on the pitch.
 */
#include "world/tactics.h"

#include <algorithm>

namespace {

bool stands_on(const formation_slot& slot, Cell cell) { return Cell{slot.x, slot.y} == cell; }

void shift_span(std::uint8_t& low, std::uint8_t& high, int offset, int last) {
    low += offset;
    high += offset;
    // A low edge that goes below 0 wraps round, and so lands here too.
    if (low > last) low = 0;
    // The part that sticks out is cut off, so a territory pushed against the border shrinks and
    // does not regain its size when moved back.
    if (high > last) high = last;
}

void lower_towards(std::uint8_t& edge, int limit) {
    if (edge > limit) --edge;
}

void raise_towards(std::uint8_t& edge, int limit) {
    if (edge < limit) ++edge;
}

} // namespace

std::optional<int> outfield_player_at(const formation_rec& formation, Cell cell) {
    // Stops at entry 0, which is therefore never returned.
    for (int entry = players_on_pitch - 1; is_outfield(entry); --entry) {
        if (stands_on(formation[entry], cell)) return entry;
    }
    return std::nullopt;
}

bool place_player(formation_rec& formation, int entry, Cell cell) {
    formation_slot& slot = formation[entry];
    // Compares addresses to leave the player himself out, so putting him back on his own cell
    // succeeds.
    const auto is_in_the_way = [&](const formation_slot& other) { return &other != &slot && stands_on(other, cell); };
    if (cell.x < 1 || cell.x >= last_column || cell.y < 1 || cell.y >= last_row) return false;
    if (std::ranges::any_of(formation, is_in_the_way)) return false;

    // The offsets need the old position, so both spans shift before x and y are overwritten.
    shift_span(slot.xmin, slot.xmax, cell.x - slot.x, last_column);
    shift_span(slot.ymin, slot.ymax, cell.y - slot.y, last_row);
    slot.x = cell.x;
    slot.y = cell.y;
    return true;
}

void move_edge(formation_slot& slot, EdgeMove move) {
    switch (move) {
    case EdgeMove::top_up:
        return lower_towards(slot.ymin, 0);
    case EdgeMove::top_down:
        // The inward limit is one cell short of the player: with y at 6, the top edge goes no
        // further than 5.
        return raise_towards(slot.ymin, slot.y - 1);
    case EdgeMove::right_in:
        return lower_towards(slot.xmax, slot.x + 1);
    case EdgeMove::right_out:
        return raise_towards(slot.xmax, last_column);
    case EdgeMove::bottom_up:
        return lower_towards(slot.ymax, slot.y + 1);
    case EdgeMove::bottom_down:
        return raise_towards(slot.ymax, last_row);
    case EdgeMove::left_in:
        return raise_towards(slot.xmin, slot.x - 1);
    case EdgeMove::left_out:
        return lower_towards(slot.xmin, 0);
    }
}
