#pragma once

#include "platform/menu.h"
#include "screens/formation_images.h"
#include "screens/list_rows.h"
#include "world/formations.h"

/// The formation editor's list of the eleven names, which also serves to choose a player.
inline constexpr button_rec name_list{0, 63, 10, 87};
inline constexpr ListRows name_rows{name_list.y1, 7};

/// Asks for a player and lets the manager move the edges of territories. Leaves the pitch for the caller to redraw.
void edit_territories(formation_rec& formation, const FormationImages& images);
