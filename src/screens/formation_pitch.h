#pragma once

#include <optional>
#include <span>

#include "platform/menu.h"
#include "world/formations.h"

// The formation editor's pitch. A cell is 8 x 7 pixels, and lies in the middle of the figure that stands on it.

inline constexpr button_rec pitch_area{64, 207, 0, 176};
inline constexpr int cell_width = 8;
inline constexpr int cell_height = 7;

/// The see-through colour of the figures.
inline constexpr int figure_key = 0;

/// One image for each entry of a formation.
using Figures = std::span<const image_block>;

/// The top left corner of a figure.
constexpr int figure_x(int column) { return pitch_area.x1 + cell_width * column; }
constexpr int figure_y(int row) { return pitch_area.y1 + cell_height * row; }

/// May lie off the grid.
Cell cell_under_pointer();

/// Draws figure n, counted from 1, on a cell; nothing for 0.
void put_player_image(int x, int y, Figures images, int n);

/// Erases the figure of a cell.
void restore_pitch(int x, int y, const image_block& pitch);

void draw_figures(const formation_rec& formation, Figures images, std::optional<int> left_out = std::nullopt);
void erase_figures(const formation_rec& formation, const image_block& pitch);

void draw_clean_pitch(const image_block& pitch);

/// The clean pitch with the outfield's territories on it: all outlined, or one picked out.
void draw_all_territories(const formation_rec& formation, const image_block& pitch);
void draw_chosen_territory(const formation_rec& formation, const image_block& pitch, int chosen);
