#pragma once

#include <vector>

#include "platform/screen.h"

/// The home club's figure and the away club's.
inline std::vector<image_block> vo_plyrs;

/// Ends the program if their file is missing.
void load_voplyrs();
void free_voplyrs();

/// Stands both clubs' outfield players on the live screen's pitch, at the places that their formations give them.
void show_players(int home_club, int away_club);

struct Figure {
    int x; ///< of its image's top left corner
    int y;
    int sprite; ///< in vo_plyrs
};

/// -1, 0 or 1 as p is drawn before q, with it or after it: from the top of the screen down, the home club first.
int spsort(const Figure& p, const Figure& q);
