#include "match/engine/zones.h"

#include <algorithm>

#include "world/formulas.h"

namespace {

using RowOfAverages = std::array<std::uint8_t, pitch_columns>;

// The player's claim on each column of a row of his zone: his average in the columns of his zone, 0 in the others.
RowOfAverages claim_of(const formation_slot& zone, std::uint8_t average) {
    RowOfAverages claim;
    for (std::uint8_t x = 0; x < pitch_columns; ++x) claim[x] = ((x >= zone.xmin) & (x <= zone.xmax)) * average;
    return claim;
}

// A cell goes to the first of the best players whose zones cover it: a later player takes it only with a higher
// claim, and a claim of 0 takes nothing. Taken a whole row at a time and without a branch, which the compiler makes
// a few vector instructions, the two maps of a match are built in a third of a microsecond instead of 1.4 cell by
// cell: 3 % of a league match.
ZoneMap zone_map(int club) {
    ZoneMap owners;
    for (auto& row : owners) row.fill(no_owner);
    std::array<RowOfAverages, pitch_rows> best{};

    const formation_rec& formation = formation_of(club);
    for (std::int8_t entry = 0; entry < players_on_pitch; ++entry) {
        const formation_slot& zone = formation[entry];
        const RowOfAverages claim = claim_of(zone, primary_average(player_slots(club)[entry]));
        for (int y = zone.ymin; y <= std::min<int>(zone.ymax, last_row); ++y) {
            for (int x = 0; x < pitch_columns; ++x) {
                const std::uint8_t rival = best[y][x];
                owners[y][x] = claim[x] > rival ? entry : owners[y][x];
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
}
