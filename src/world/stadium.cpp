/*
 * Prices and carries out building works on a manager's four stands, and keeps ticket prices and
 * shop profit levels within their dials. judge_proposal() comes first and start_building() after
 * approval, since the latter tests nothing itself. Both derive places, cost and weeks from the
 * same helpers, so what was judged is what gets booked. The capacity totals are recounted only by
 * count_places(), so they lag behind until it is called.
 */
#include "world/stadium.h"

#include "world/world.h"

namespace {

constexpr Dial profit_dial{.step = 1, .floor = 0, .ceiling = 999};
constexpr Dial ticket_dial{.step = 10, .floor = 10, .ceiling = 19'990};
constexpr int places_built_per_week = 100;

// By kind of works.
constexpr std::array<Money, 3> cost_per_place{100, 50, 60};

int places_to_build(int manager, const Proposal& proposal) {
    const stand_rec& stand = managers[manager].stands[proposal.stand];
    // A conversion gives the places to change directly; the other works give a new total. Asking
    // for 5000 seats where there are 4200 means building 800, for 80,000 and over 8 weeks.
    if (proposal.works == Works::conversion) return proposal.number;
    return proposal.number - (proposal.works == Works::seats ? stand.seats : stand.standing);
}

Money cost_of(int manager, const Proposal& proposal) {
    return places_to_build(manager, proposal) * cost_per_place[index_of(proposal.works)];
}

} // namespace

void count_places(int manager) {
    capacity = after_building = 0;
    for (const stand_rec& stand : managers[manager].stands) {
        const int places = stand.seats + stand.standing;
        after_building += places;
        // A closed_until of 0 marks an open stand; a closed one counts only in after_building.
        if (stand.closed_until == 0) capacity += places;
    }
}

void nudge_profit_level(int manager, int shop, Nudge nudge) {
    manager_rec& books = managers[manager];
    books.profit_levels[shop] = profit_dial.nudged(books.profit_levels[shop], nudge);
}

void nudge_seat_price(stand_rec& stand, Nudge nudge) { stand.seat_price = ticket_dial.nudged(stand.seat_price, nudge); }

void nudge_standing_price(stand_rec& stand, Nudge nudge) {
    stand.standing_price = ticket_dial.nudged(stand.standing_price, nudge);
}

PlanningAnswer judge_proposal(int manager, const Proposal& proposal) {
    const stand_rec& stand = managers[manager].stands[proposal.stand];
    const int places = places_to_build(manager, proposal);
    if (proposal.works == Works::conversion) {
        // A conversion keeps the stand's total the same, so the maximum is not tested for it.
        if (places > stand.standing) return PlanningAnswer::bad_number;
    } else {
        if (places < 1) return PlanningAnswer::bad_number;
        if (stand.seats + stand.standing + places > stand.max_capacity) return PlanningAnswer::over_maximum;
    }
    if (cost_of(manager, proposal) > get_available_cash(manager)) return PlanningAnswer::too_dear;
    return PlanningAnswer::approved;
}

int weeks_to_build(int manager, const Proposal& proposal) {
    // Rounds up, so a part of a week counts as a whole one: 100 places take 1 week and 101 take 2.
    return (places_to_build(manager, proposal) + places_built_per_week - 1) / places_built_per_week;
}

void start_building(int manager, const Proposal& proposal) {
    manager_rec& books = managers[manager];
    stand_rec& stand = books.stands[proposal.stand];
    // Places, weeks and cost must be worked out before the stand changes. Once the new total is
    // stored, number less that total is 0.
    const int places = places_to_build(manager, proposal);
    const int weeks = weeks_to_build(manager, proposal);

    books.week_building = saturating_add(books.week_building, cost_of(manager, proposal));
    if (weeks > 0) stand.closed_until = current_week + weeks;
    if (proposal.works == Works::standing) {
        stand.standing += places;
    } else {
        stand.seats += places;
        if (proposal.works == Works::conversion) stand.standing -= places;
    }
}
