/*
 * Generates staff at random, with quality set by the number of dice and the wage derived from the
 * quality rolled. Physios and scouts are paid by their skill, coaches by the mean of their
 * coaching values.
 */
#include "world/staff_rolls.h"

#include <numeric>

#include "world/chance.h"
#include "world/players.h"

namespace {

int roll_age() { return 35 + tensided_dice(3); }

// Saturating keeps a total below 10 from wrapping round to a high skill.
std::uint8_t roll_skill(int dice) { return saturate<std::uint8_t>(tensided_dice(dice) - 10); }

void roll_coaching(coach_rec& coach, int dice) {
    for (std::uint8_t& value : coach.coaching_values) value = roll_skill(dice);
    // The values must be rolled before the wage is set from them. An average of 60 gives 60 * 500
    // = 30,000 a year.
    coach.wage = coach_average(coach) * staff_wage_mult;
}

// Physios, scouts and a new club's coach begin with the same three draws.
void roll_person(auto& person, int dice) {
    person.name = random_surname();
    person.age = roll_age();
    person.skill = roll_skill(dice);
}

} // namespace

int coach_average(const coach_rec& coach) {
    // Starting from an int 0 makes the sum an int, which the byte-sized values cannot overflow.
    // The division drops the fraction.
    return std::accumulate(coach.coaching_values.begin(), coach.coaching_values.end(), 0) / attribute_count;
}

void roll_staff(staff_rec& member, int dice) {
    roll_person(member, dice);
    member.wage = member.skill * staff_wage_mult;
}

void roll_pool_coach(coach_rec& coach, int dice) {
    coach.name = random_surname();
    coach.training_count = 0;
    coach.skill = roll_skill(dice);
    coach.age = roll_age();
    roll_coaching(coach, dice);
}

// Unlike roll_pool_coach(), this leaves skill and training_count as the hired coach had them.
void roll_replacement_coach(coach_rec& coach, int dice) {
    coach.name = random_surname();
    coach.age = roll_age();
    roll_coaching(coach, dice);
}

void appoint_staff(manager_rec& manager, Division division) {
    const int dice = staff_dice(index_of(division));
    roll_person(manager.coach, dice);
    roll_coaching(manager.coach, dice);
    roll_staff(manager.physio, dice);
    roll_staff(manager.scout, dice);
    manager.coach.contract_years = manager.physio.contract_years = manager.scout.contract_years = 1;
}
