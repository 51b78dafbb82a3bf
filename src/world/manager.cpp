/*
 * Supplies the starting stadiums and answers two questions about a manager's money: what he can
 * spend and what he can borrow. Both answers are computed afresh from his record, and nothing is
 * stored.
 */
#include "world/manager.h"

#include <algorithm>

namespace {

struct Places {
    std::uint16_t seats;
    std::uint16_t standing;
};

constexpr std::uint16_t end_stand_limit = 9600;
constexpr std::uint16_t side_stand_limit = 22400;

// The two ends come first and the two sides after them, to match the north, south, east, west
// order of Stands. All four start open.
constexpr Stands stadium(Places ends, Places sides, std::uint16_t seat_price, std::uint16_t standing_price) {
    const stand_rec end{ends.seats, ends.standing, seat_price, standing_price, 0, end_stand_limit};
    const stand_rec side{sides.seats, sides.standing, seat_price, standing_price, 0, side_stand_limit};
    return {end, end, side, side};
}

constexpr int full_houses_lent = 10;

} // namespace

const std::array<Stands, league_count> initial_stands{
    stadium({1500, 1500}, {2000, 2000}, 1550, 1000),
    stadium({500, 1200}, {500, 1800}, 1200, 800),
    stadium({300, 1200}, {300, 1800}, 900, 600),
    stadium({100, 900}, {100, 1200}, 600, 470),
};

Money get_available_cash(int manager) {
    const manager_rec& books = managers[manager];
    // Widening the first term makes the whole sum 64-bit; the 32-bit fields could otherwise wrap.
    const Money takings = Money{books.week_gate} + books.week_shop + books.week_loans + books.week_sales;
    const Money spending = Money{books.week_repaid} + books.week_purchases + books.week_other_costs +
                           books.week_building + books.week_spare;
    return std::max(saturate<std::int32_t>(books.balance + takings - spending), 0);
}

Money get_loan_limit(int manager) {
    Money open_places = 0;
    int prices = 0;
    for (const stand_rec& stand : managers[manager].stands) {
        // A closed stand adds no places, but its prices still count in the average below.
        if (stand.closed_until == 0) open_places += stand.seats + stand.standing;
        prices += stand.seat_price + stand.standing_price;
    }
    // The division drops the fraction. The first initial stadium has 14,000 places and prices
    // averaging 2550, so 25 units, and may borrow 14,000 * 25 * 10 = 3,500,000.
    const int whole_units = prices / stand_count / hundredths_per_unit;
    return saturate<std::uint32_t>(open_places * whole_units * full_houses_lent);
}
