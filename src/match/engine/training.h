#pragma once

#include <array>

#include "world/records.h"

/// How well the computer clubs of each league train.
inline constexpr std::array<int, league_count> staff_skills{55, 50, 45, 40};

/// Trains both squads before a league match: now and then a skill gains a point, or from the age of 30 loses one. A
/// human-run club's changes count for its coach and set its side's training markers.
void coaching(int club_a, int club_b);
