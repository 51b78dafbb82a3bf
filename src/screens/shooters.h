#pragma once

#include "world/rankings.h"

/// The top scorers. Opens on the division of the manager whose turn it is.
void shooters();

/// Ranks one list and draws it over the picture in bank 2.
void top_20_shooters(Division division, ScorerOrder order);
