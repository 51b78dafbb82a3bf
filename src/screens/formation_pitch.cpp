/*
 * Draws the pitch with its figures and territories, and turns the pointer's position into a grid
 * cell. Formations hold places in cells, and the conversion to pixels is done here or by the
 * figure_x and figure_y helpers. There is no state of its own: callers pass the formation and the
 * images each time, and what is drawn later covers what came before.
 */
#include "screens/formation_pitch.h"

#include "platform/mouse.h"
#include "screens/lettering.h"

namespace {

constexpr int figure_width = 24;
constexpr int figure_height = 16;

constexpr int grid_x = 72;
constexpr int grid_y = 5;

constexpr int territory_colour = 39;
constexpr int chosen_territory_colour = 32;

// The maximum cell belongs to the territory, hence the + 1 and then the - 1 for its last pixel.
// Columns 2 to 4 cover three cells and end one pixel before column 5.
void draw_territory(const formation_slot& slot, void (*rectangle)(int, int, int, int, int), int colour) {
    rectangle(grid_x + cell_width * slot.xmin, grid_y + cell_height * slot.ymin,
              grid_x + cell_width * (slot.xmax + 1) - 1, grid_y + cell_height * (slot.ymax + 1) - 1, colour);
}

void draw_territories(const formation_rec& formation, void (*rectangle)(int, int, int, int, int), int colour) {
    // Skips entry 0, so the first player gets no territory.
    for (const formation_slot& slot : std::span(formation).subspan<1>()) draw_territory(slot, rectangle, colour);
}

} // namespace

Cell cell_under_pointer() { return {(mx - grid_x) / cell_width, (my - grid_y) / cell_height}; }

// Images count from 1 here, and 0 draws nothing, which is how a figure is left out.
void put_player_image(int x, int y, Figures images, int n) {
    if (n > 0) palmask_put_image(figure_x(x), figure_y(y), images[n - 1], figure_key);
}

// Puts back the piece of pitch under one figure, 24 by 16 pixels from the cell's corner. The loops
// stop at the pitch's edges, as a figure in the last cells may reach past them.
void restore_pitch(int x, int y, const image_block& pitch) {
    const int left = cell_width * x;
    const int top = cell_height * y;
    for (int row = top; row < top + figure_height && row < pitch.height; ++row) {
        for (int column = left; column < left + figure_width && column < pitch.width; ++column)
            plot_pixel_to(frontscreen, pitch_area.x1 + column, pitch_area.y1 + row, pitch.at(column, row));
    }
}

// With no entry to leave out, the comparison is false for every player, and all are drawn.
void draw_figures(const formation_rec& formation, Figures images, std::optional<int> left_out) {
    for (int entry = 0; entry < players_on_pitch; ++entry)
        put_player_image(formation[entry].x, formation[entry].y, images, entry == left_out ? 0 : entry + 1);
}

void erase_figures(const formation_rec& formation, const image_block& pitch) {
    for (const formation_slot& slot : formation) restore_pitch(slot.x, slot.y, pitch);
}

void draw_clean_pitch(const image_block& pitch) { put_image(pitch_area.x1, pitch_area.y1, pitch); }

// All areas are filled before any outline is drawn, otherwise a later area would cover the
// outlines of earlier ones.
void draw_all_territories(const formation_rec& formation, const image_block& pitch) {
    draw_clean_pitch(pitch);
    draw_territories(formation, filled_rectangle, territory_colour);
    draw_territories(formation, empty_rectangle, white);
}

void draw_chosen_territory(const formation_rec& formation, const image_block& pitch, int chosen) {
    draw_clean_pitch(pitch);
    draw_territories(formation, filled_rectangle, territory_colour);
    // Drawn last, so that no overlapping territory hides part of the chosen one.
    draw_territory(formation[chosen], filled_rectangle, chosen_territory_colour);
}
