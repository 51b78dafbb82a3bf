#pragma once

#include <optional>
#include <vector>

#include "platform/screen.h"

/// All that the formation editor draws over its picture.
struct FormationImages {
    std::vector<image_block> own_figures;      ///< in the home club's palette entries
    std::vector<image_block> opposing_figures; ///< in the away club's
    image_block pitch;
    std::vector<image_block> lit_styles;
    std::vector<image_block> lit_formations;
    image_block edit_territory; ///< also puts back whatever the next one covers
    image_block finish_edit;    ///< with the arrows that move a territory's edges
};

/// Nothing, after a report, if memory or a file is missing.
std::optional<FormationImages> load_formation_images();

/// For a manager who plays away: each set of figures takes the other's palette entries.
void exchange_kits(FormationImages& images);
