#include "match/engine/zones.h"

#include <algorithm>
#include <cstring>

#include "world/formulas.h"

namespace {

using RowOfAverages = std::array<std::uint8_t, pitch_columns>;

// The player's average in the columns of his zone, and 0 in the others.
RowOfAverages claim_of(const formation_slot& slot, std::uint8_t average) {
    RowOfAverages claim;
    for (std::uint8_t x = 0; x < pitch_columns; ++x) claim[x] = ((x >= slot.xmin) & (x <= slot.xmax)) * average;
    return claim;
}

// Whole rows at a time and without a branch, which the compiler makes a few vector instructions.
ZoneMap zone_map(int club) {
    ZoneMap owners;
    for (auto& row : owners) row.fill(no_owner);
    std::array<RowOfAverages, pitch_rows> best{};

    const formation_rec& formation = formation_of(club);
    for (std::int8_t entry = 0; entry < players_on_pitch; ++entry) {
        const formation_slot slot = formation[entry];
        const RowOfAverages claim = claim_of(slot, primary_average(player_slots(club)[entry]));
        for (int y = slot.ymin; y <= std::min<int>(slot.ymax, last_row); ++y) {
            for (int x = 0; x < pitch_columns; ++x) {
                const std::uint8_t rival = best[y][x];
                const std::int8_t owner = owners[y][x];
                owners[y][x] = claim[x] > rival ? entry : owner;
                best[y][x] = claim[x] > rival ? claim[x] : rival;
            }
        }
    }
    owners[last_row].fill(goalkeeper_entry);
    return owners;
}

} // namespace

void best_player_map(int a, int b) {
    a_best_player = zone_map(a);
    b_best_player = zone_map(b);
    owners_on_grid[side_a] = a_best_player;
    // Turning a row of sixteen cells round is swapping its halves and the eight cells in each.
    static_assert(pitch_columns == 2 * sizeof(std::uint64_t));
    for (int y = 0; y < pitch_rows; ++y) {
        std::array<std::uint64_t, 2> halves;
        std::memcpy(halves.data(), b_best_player[last_row - y].data(), sizeof halves);
        halves = {__builtin_bswap64(halves[1]), __builtin_bswap64(halves[0])};
        std::memcpy(owners_on_grid[side_b][y].data(), halves.data(), sizeof halves);
    }
}
