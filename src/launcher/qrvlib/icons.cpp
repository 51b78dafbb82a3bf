/*
 * Shows six icons of the sheet at a time, starting at first_icon, and finds the one under the
 * pointer. Scrolling moves first_icon by a row of three and redraws off screen, with the mouse
 * erased around the drawing.
 */
#include "launcher/qrvlib/icons.h"

#include <algorithm>

#include "launcher/qrvlib/lbm.h"
#include "launcher/qrvlib/mouse.h"

namespace qrv {
namespace {

constexpr int icon_size = 40;
constexpr int grid_x = 166;
constexpr int grid_y = 21;
constexpr int grid_columns = 3;
constexpr int grid_cells = 2 * grid_columns;

void scroll_to(int icon) {
    first_icon = icon;
    draw_on_back_screen();
    erase_mouse();
    draw_icons();
    draw_mouse();
    show_back_screen();
}

} // namespace

void load_icons() {
    icon_gfx = LoadBbm("icons.bbm");
    for (int icon = 0; icon < icon_count; ++icon) icons[icon] = {0, formatted("undefined icon %d", icon)};
}

void draw_icons() {
    for (int cell = 0; cell < grid_cells; ++cell) {
        const int x = grid_x + cell % grid_columns * icon_size;
        const int y = grid_y + cell / grid_columns * icon_size;
        if (first_icon + cell < icon_count) {
            draw_icon(x, y, icon_size, icon_size, icon_gfx, first_icon + cell);
        } else {
            filled_rectangle(x, y, x + icon_size - 1, y + icon_size - 1, black);
        }
    }
}

int get_icon() {
    // With first_icon at 3, a pointer at (250, 70) is in row 1, column 2, which gives 3 + 2 + 3 =
    // 8.
    const int icon = (my - grid_y) / icon_size * grid_columns + (mx - grid_x) / icon_size + first_icon;
    return icon >= 0 && icon < icon_count ? icon : no_icon;
}

void icons_up() {
    debounce();
    scroll_to(std::max(first_icon - grid_columns, 0));
}

void icons_down() {
    debounce();
    // From 0 this stops at 12, where the last six icons fill the grid.
    if (first_icon + grid_cells < icon_count) scroll_to(first_icon + grid_columns);
}

} // namespace qrv
