#pragma once

#include "world/formulas.h"
#include "world/manager.h"

inline constexpr int longest_contract = 5;

/// In place of a number of years.
inline constexpr int no_renewal = 0;

/// Takes a season off the contract of a manager, a member of staff or a player. True if none is left.
template <typename Person>
bool run_down_contract(Person& person) {
    if (person.contract_years > 0) --person.contract_years;
    return person.contract_years == 0;
}

/// The annual pay that the renewal screen quotes for a contract of this length.
Money quoted_pay(Money pay, int years);

void vacate_post(staff_rec& post);
void vacate_post(coach_rec& post);

/// Keeps a coach, physio or scout on at a higher wage; with no_renewal he goes.
template <typename Staff>
void renew_post(Staff& post, int years) {
    if (years == no_renewal) return vacate_post(post);
    post.wage = saturate<std::uint32_t>(add_5_per_year(post.wage, years));
    post.contract_years = years;
}
