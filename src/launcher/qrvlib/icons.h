#pragma once

#include "launcher/qrvlib/system.h"

// A grid of three by two icons that scrolls over a sheet of eighteen.
namespace qrv {

inline constexpr int icon_count = 18;
inline constexpr int no_icon = -1;

struct Icon {
    std::int32_t value = 0; ///< the caller's own
    std::string name;       ///< the menu's help for it
};

inline Buffer icon_gfx;
inline std::array<Icon, icon_count> icons;
/// The icon in the top left cell.
inline int first_icon = 0;

void load_icons();
void draw_icons();

/// The icon under the pointer, which must be over the grid, or no_icon.
int get_icon();

/// Both wait for the buttons' release, then scroll by a row.
void icons_up();
void icons_down();

} // namespace qrv
