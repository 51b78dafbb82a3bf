#pragma once

#include <optional>
#include <string_view>

#include "world/manager.h"

enum class Post { coach, scout, physio };

/// What a coach, a scout and a physio have in common. The name is empty while a post is vacant.
struct StaffMember {
    std::string_view name;
    Money wage = 0; ///< annual
    int contract_years = 0;
    int age = 0;
    int skill = 0;
};

StaffMember employee(int manager, Post post);
StaffMember candidate(Post post, int index);

/// Rolls the three pools of candidates afresh.
void staff_create();

enum class Hiring { possible, wage_too_high, post_filled };

Hiring judge_hiring(int manager, Post post, int index);

/// Gives the candidate a year's contract, and his place in the pool to a newcomer.
void hire_candidate(int manager, Post post, int index);

/// The cost of ending a contract now: the wages for the rest of this season, and one week's for each further year.
/// It can be negative once the paid weeks are over.
Money pay_off(Money wage, int years);

/// What it costs to fire an employee; nothing if the manager cannot pay that, or it is negative.
std::optional<Money> affordable_pay_off(int manager, Post post);

/// Leaves the post vacant and books the pay-off.
void fire_employee(int manager, Post post);

/// Changes nothing if the amount is more than the manager's cash.
void set_youth_investment(int manager, Money weekly_amount);
