#pragma once

#include "world/manager.h"

inline constexpr int staff_wage_mult = 500;

/// The mean of the eleven coaching values.
int coach_average(const coach_rec& coach);

/// How many dice roll the staff of a club of this level (0 to 3), and a candidate who fills a hired one's place.
constexpr int staff_dice(int level) { return 13 - level; }

// Each of these rolls a name, an age and skills of `dice` ten-sided dice less 10, and sets the wage that goes with
// them. The contract is left to the caller.

/// A physio or a scout.
void roll_staff(staff_rec& member, int dice);

/// A coach for the week's fresh pool.
void roll_pool_coach(coach_rec& coach, int dice);

/// The coach who fills a hired one's place in the pool. He inherits that one's judgement.
void roll_replacement_coach(coach_rec& coach, int dice);

/// The coach, physio and scout whom a manager finds at his new club, each with a year's contract.
void appoint_staff(manager_rec& manager, Division division);
