#pragma once

#include "world/dial.h"
#include "world/manager.h"

/// The places in a ground's open stands, and in all four, as count_places() last found them.
inline int capacity = 0;
inline int after_building = 0;

void count_places(int manager);

void nudge_profit_level(int manager, int shop, Nudge nudge);
void nudge_seat_price(stand_rec& stand, Nudge nudge);
void nudge_standing_price(stand_rec& stand, Nudge nudge);

enum class Works { seats, standing, conversion };

struct Proposal {
    int stand = 0;
    Works works = Works::seats;
    int number = 0; ///< the new total of seats or of standing places, or how many places to convert
};

enum class PlanningAnswer {
    approved,
    bad_number, ///< no more than the stand has already, or more to convert than it has
    over_maximum,
    too_dear
};

PlanningAnswer judge_proposal(int manager, const Proposal& proposal);

/// For how many weeks the works close the stand.
int weeks_to_build(int manager, const Proposal& proposal);

/// Carries out an approved proposal: the places are there at once, the stand closes and the cost is booked.
void start_building(int manager, const Proposal& proposal);
