/*
 * Places both clubs' outfield players on a pitch drawn in perspective. Each formation slot becomes
 * a grid cell, then a point between the two ends of that cell's column, and finally the corner of
 * an image. The figures of both sides are sorted together before drawing, so that nearer ones
 * cover those behind. load_voplyrs() must have run first, because show_players() indexes vo_plyrs
 * unchecked.
 */
#include "match/live/formation_view.h"

#include "language/language.h"
#include "match/engine/match.h"
#include "platform/failure.h"
#include "world/ordering.h"

namespace {

// The two ends of one column of the grid, on the screen.
struct ColumnEnds {
    int near_x, near_y, far_x, far_y;
};

constexpr std::array<ColumnEnds, pitch_columns> column_ends{{
    {53, 101, 172, 42},
    {57, 104, 176, 44},
    {62, 107, 181, 46},
    {67, 111, 186, 48},
    {72, 114, 190, 50},
    {77, 118, 195, 53},
    {81, 120, 200, 55},
    {86, 124, 204, 57},
    {91, 127, 209, 59},
    {96, 131, 214, 61},
    {101, 134, 218, 63},
    {105, 137, 223, 65},
    {110, 141, 228, 68},
    {115, 144, 232, 69},
    {120, 148, 237, 72},
    {125, 151, 242, 74},
}};

// Where a figure's feet are in its image.
constexpr int feet_x = 4;
constexpr int feet_y = 15;

// The home club plays away from the viewer. Its rows lie a little closer together than the visitors'.
Figure figure_for(int side, const formation_slot& slot) {
    const Cell cell = seen_by(side, {slot.x, slot.y});
    // Depth 1 is the far end and 0 the near one. For the visitors in column 0, row 0 gives the
    // point (172, 42) and the image corner (168, 27), while last_row gives (53, 101) and (49, 86).
    const float depth = 1 - static_cast<float>(cell.y) / (side == side_a ? pitch_rows : last_row);
    const ColumnEnds& ends = column_ends[cell.x];
    const float x = ends.near_x + (ends.far_x - ends.near_x) * depth;
    const float y = ends.near_y + (ends.far_y - ends.near_y) * depth;
    return {static_cast<int>(x - feet_x), static_cast<int>(y - feet_y), side};
}

} // namespace

void load_voplyrs() {
    auto images = load_images("VOPLYRS.DAT", both_sides.size());
    if (!images) fatal_failure(tr("UNABLE TO OPEN VOPLYRS.DAT."));
    vo_plyrs = std::move(*images);
}

void free_voplyrs() { vo_plyrs.clear(); }

void show_players(int home_club, int away_club) {
    std::vector<Figure> figures;
    for (const int side : both_sides) {
        for (const formation_slot& slot : outfield_of(side == side_a ? home_club : away_club))
            figures.push_back(figure_for(side, slot));
    }
    insertion_sort(std::span(figures), spsort);
    for (const Figure& figure : figures) palmask_put_image(figure.x, figure.y, vo_plyrs[figure.sprite], 0);
}

int spsort(const Figure& p, const Figure& q) {
    // Two figures of one side at the same height compare equal, whatever their x.
    return p.y != q.y ? three_way(p.y, q.y) : three_way(p.sprite, q.sprite);
}
