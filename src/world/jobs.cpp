/*
 * Moves human managers between clubs. A caller takes an offer from job_offers(), passes it to
 * accept_job(), which links manager and club, and then calls settle_in() or, for a first job,
 * begin_career(), which ends in settle_in(). Both read the club from the manager's record, so
 * accept_job() must come first. leave_job() returns the name and worth with which the search can
 * start again.
 */
#include "world/jobs.h"

#include <algorithm>

#include "world/board.h"
#include "world/divisions.h"
#include "world/formulas.h"
#include "world/line_up.h"
#include "world/player_moves.h"
#include "world/players.h"
#include "world/staff_rolls.h"
#include "world/world.h"

namespace {

// Also the result's upper bound: a league whose clubs all pay more still gives 200,000.
constexpr Money highest_salary_floor = 200'000;
constexpr Money least_worth = 20'000;
constexpr Money sacking_stain = 10'000;
constexpr Money resignation_bonus = 20'000;

constexpr int new_manager_age = 35;
constexpr int opening_balance = 500'000;
constexpr int opening_profit_level = 200;

// What the cheapest league club pays, whoever runs it.
Money salary_floor(int excluded) {
    Money cheapest = highest_salary_floor;
    for (int club = 0; club < league_club_count; ++club) {
        if (club != excluded && is_league(teams[club].division)) cheapest = std::min(cheapest, get_salary(club));
    }
    return cheapest;
}

void open_books(manager_rec& books) {
    books.balance = books.last_balance = opening_balance;
    books.loan = books.weeks_over_limit = 0;
    books.credit_interest = books.debit_interest = books.staff_wages = books.player_wages = 0;
    books.week_spectators = books.week_gate = books.week_shop = books.week_loans = books.week_sales = 0;
    books.week_purchases = books.week_other_costs = books.week_building = 0;
    books.stmt_gate = books.stmt_shop = books.stmt_loans = books.stmt_purchases = books.stmt_sales = 0;
    books.stmt_maintenance = books.stmt_improvements = 0;
}

} // namespace

std::vector<JobOffer> job_offers(int manager, Money worth) {
    // The ranks, the targets and the choice of the weakest club below all depend on this order.
    for (const Division division : league_divisions) sort_clubs(division_clubs(division), compare_team_stats);
    const int weakest = division3.back();

    std::vector<JobOffer> offers;
    for (int club = 0; club < league_circle; ++club) {
        const int rank = league_position(club);
        // A club without a league rank has no job to offer. The manager's own club is skipped by
        // index, because leave_job() has already made it computer-run.
        if (rank <= 0 || is_human(club) || club == weakest || club == managers[manager].club) continue;
        offers.push_back({club, get_salary(club), target_for(rank)});
    }

    const Money cheapest_offer = std::ranges::min(offers, {}, &JobOffer::salary).salary;
    // Counting the cheapest offer keeps at least one in the list. With a worth of 25,000, a floor
    // of 40,000 and a cheapest offer of 45,000, the limit is 45,000 and just the clubs paying that
    // remain.
    const Money limit = std::max({worth, salary_floor(weakest), cheapest_offer});
    std::erase_if(offers, [&](const JobOffer& offer) { return offer.salary > limit; });
    return offers;
}

void accept_job(int manager, std::string_view name, const JobOffer& offer) {
    team_rec& team = teams[offer.club];
    team.manager_name = name;
    team.manager_age = new_manager_age;
    team.computer_run = false;
    team.manager = manager;
    // For a human-run club, 0 means the manager's first own formation.
    team.formation = 0;
    managers[manager].club = offer.club;
    managers[manager].target_position = offer.target_position;
}

// Overwrites the old contract, stands, staff and balance, but leaves formations and styles alone,
// so they follow a manager to his next club.
void settle_in(int manager) {
    manager_rec& record = managers[manager];
    const Division division = teams[record.club].division;
    record.salary = saturate<std::uint32_t>(get_salary(record.club));
    record.contract_years = 1;
    record.stands = initial_stands[index_of(division)];
    record.profit_levels[0] = record.profit_levels[1] = record.profit_levels[2] = opening_profit_level;
    appoint_staff(record, division);
    open_books(record);
}

void begin_career(int manager) {
    manager_rec& record = managers[manager];
    // The club must already count as human-run here, or it would be given a preset to suit its
    // players instead of formation 0.
    select_computer_team(record.club);
    // His own four start as 2-3-5, 3-2-5, 3-3-4 and 3-4-3.
    std::copy_n(preset_formations.begin(), own_formation_count, record.formations.begin());
    record.styles = {};
    settle_in(manager);
}

JobSeeker leave_job(int manager, Parting parting) {
    team_rec& team = teams[managers[manager].club];
    // The sum is signed and may fall below zero before least_worth lifts it. On a salary of
    // 25,000, resigning gives 45,000, while a sacking gives 15,000, raised to 20,000.
    const Money worth = managers[manager].salary + (parting == Parting::sacked ? -sacking_stain : resignation_bonus);
    // The name must be copied before the new surname overwrites it in the team record.
    JobSeeker seeker{std::string(team.manager_name.view()), std::max(worth, least_worth)};
    team.computer_run = true;
    team.manager_name = random_surname();
    return seeker;
}
