#pragma once

#include "world/records.h"

inline void approach(player_rec& /*player*/, int /*seller_club*/) {} // UNBUILT
