/*
 * Hires, pays off and replaces a manager's coach, scout and physio, drawing on three shared pools
 * of candidates. Coaches have a record type of their own while scouts and physios share one, so
 * each operation branches on the post and templates cover what is common. The caller is expected
 * to ask judge_hiring() or affordable_pay_off() first, because hiring and firing do not test cash
 * or vacancy.
 */
#include "world/staff.h"

#include "world/chance.h"
#include "world/contracts.h"
#include "world/staff_rolls.h"
#include "world/world.h"

namespace {

StaffMember summary_of(const auto& person) {
    // The name is a view of text held elsewhere, not a copy, so a summary is for immediate use.
    return {person.name, person.wage, person.contract_years, person.age, person.skill};
}

// For the two posts that share a record.
staff_rec& holder_of(manager_rec& books, Post post) { return post == Post::scout ? books.scout : books.physio; }
staff_rec& pool_entry(Post post, int index) { return (post == Post::scout ? free_scouts : free_physios)[index]; }

void appoint(auto& holder, const auto& chosen) {
    holder = chosen;
    // The rolls that fill the pool leave the contract alone, so its length is set here.
    holder.contract_years = 1;
}

Money pay_off_for(int manager, Post post) {
    const StaffMember member = employee(manager, post);
    return pay_off(member.wage, member.contract_years);
}

} // namespace

StaffMember employee(int manager, Post post) {
    manager_rec& books = managers[manager];
    return post == Post::coach ? summary_of(books.coach) : summary_of(holder_of(books, post));
}

StaffMember candidate(Post post, int index) {
    return post == Post::coach ? summary_of(free_coaches[index]) : summary_of(pool_entry(post, index));
}

void staff_create() {
    constexpr int most_dice = 14;
    for (int index = 0; index < staff_pool_size; ++index) {
        // One draw serves all three candidates at an index, so they are of similar quality: 14,
        // 12, 10 or 8 dice for draws of 0 to 3.
        const int dice = most_dice - 2 * chance(league_count);
        roll_pool_coach(free_coaches[index], dice);
        roll_staff(free_physios[index], dice);
        roll_staff(free_scouts[index], dice);
    }
}

Hiring judge_hiring(int manager, Post post, int index) {
    // One week's wage in hand is enough. Cash is tested first, so a manager short of it gets
    // wage_too_high even if the post is filled.
    if (get_available_cash(manager) < weekly_share(candidate(post, index).wage)) return Hiring::wage_too_high;
    return employee(manager, post).name.empty() ? Hiring::possible : Hiring::post_filled;
}

void hire_candidate(int manager, Post post, int index) {
    manager_rec& books = managers[manager];
    const int dice = staff_dice(chance(league_count));
    if (post == Post::coach) {
        appoint(books.coach, free_coaches[index]);
        // The roll overwrites the pool entry, so the hired coach must have been copied out before
        // it.
        roll_replacement_coach(free_coaches[index], dice);
    } else {
        appoint(holder_of(books, post), pool_entry(post, index));
        roll_staff(pool_entry(post, index), dice);
    }
}

// With 20 paid weeks left and 3 contract years, 20 + 3 - 1 = 22 weekly shares are due.
Money pay_off(Money wage, int years) { return weekly_share(wage) * (paid_weeks - current_week + years - 1); }

std::optional<Money> affordable_pay_off(int manager, Post post) {
    const Money cost = pay_off_for(manager, post);
    if (cost < 0 || cost > get_available_cash(manager)) return std::nullopt;
    return cost;
}

void fire_employee(int manager, Post post) {
    manager_rec& books = managers[manager];
    // Booked before the post is vacated, because the pay-off is worked out from the holder's wage
    // and contract.
    books.week_other_costs = saturating_add(books.week_other_costs, pay_off_for(manager, post));
    if (post == Post::coach) {
        vacate_post(books.coach);
    } else {
        vacate_post(holder_of(books, post));
    }
}

void set_youth_investment(int manager, Money weekly_amount) {
    if (weekly_amount <= get_available_cash(manager)) managers[manager].youth_investment = weekly_amount;
}
