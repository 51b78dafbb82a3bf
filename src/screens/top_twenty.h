#pragma once

#include "world/records.h"

/// The first four are numbered as the positions are.
enum class TopTwenty { goalkeepers, defenders, midfielders, attackers, club_managers };

/// Opens on the division of the manager whose turn it is.
void top_twenty(TopTwenty kind);

/// Ranks one list and draws it over the picture in bank 2.
void top_20_stat(Division division, TopTwenty kind);
