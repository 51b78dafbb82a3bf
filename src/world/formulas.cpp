/*
 * Works out what players and clubs are worth, from skills, division and name, for pay, transfers
 * and rankings. A player's salary is a share of player_value(), which starts from base_value(); a
 * manager's salary starts instead from the squad's average skill. The functions read the shared
 * world tables and change none of them. Only game_position() draws random numbers, so the others
 * repeat their result while the records stay the same.
 */
#include "world/formulas.h"

#include <algorithm>

#include "world/chance.h"
#include "world/divisions.h"
#include "world/world.h"

namespace {

using SkillTable = std::array<std::array<int, skill_count>, position_count>;

// A row per position, a column per skill. The rows sum to 18, 19, 20 and 19, so equal skills do
// not give equal ratings in different positions.
constexpr SkillTable rating_weights{{
    {2, 2, 2, 1, 4, 2, 4, 1},
    {4, 2, 2, 1, 1, 4, 1, 4},
    {2, 4, 4, 2, 4, 2, 1, 1},
    {4, 1, 2, 4, 2, 1, 1, 4},
}};

// The power to which each skill is raised in a player's value.
constexpr SkillTable value_powers{{
    {2, 2, 2, 1, 3, 2, 3, 1},
    {3, 2, 2, 1, 1, 3, 1, 3},
    {2, 3, 3, 2, 3, 2, 1, 1},
    {3, 1, 2, 3, 2, 1, 1, 3},
}};

constexpr int neutral_hidden_attribute = 50;
constexpr Money minimum_salary = 9000;
// A value below 128,572 yields less than 9000 and is lifted to minimum_salary.
constexpr float salary_share = 0.07F;
constexpr float yearly_rise = 0.05F;

// Both single-precision rates lie a hair above their decimal, so a share that should be whole comes out whole.
Money share_of(Money amount, float rate) { return static_cast<Money>(static_cast<long double>(amount) * rate); }

// Powers make the position's key skills dominate. With the first row's powers and every skill at
// 50, the two cubes give 250,000 of a sum of 260,100, and the result is 1,040,400.
Money base_value(const player_rec& player) {
    Money sum = 0;
    for (int skill = 0; skill < skill_count; ++skill) {
        Money term = 1;
        for (int n = value_powers[index_of(player.position)][skill]; n > 0; --n) term *= player.attributes[skill];
        sum += term;
    }
    return 4 * sum;
}

} // namespace

int average_primary_stats(int club) {
    const auto members = squad(club);
    int sum = 0;
    for (const player_rec& player : members) sum += primary_average(player);
    return members.empty() ? 0 : sum / static_cast<int>(members.size());
}

int player_rating(const player_rec& player) {
    if (player.name.empty()) return 0;
    int rating = 0;
    for (int skill = 0; skill < skill_count; ++skill) {
        rating += rating_weights[index_of(player.position)][skill] * player.attributes[skill];
    }
    return rating;
}

Money player_value(const player_rec& player, int skill, Valuation direction) {
    Money value = base_value(player);
    for (const int hidden : {player.attributes.readiness, player.attributes.hidden2}) {
        // Each hidden attribute scales the value by 50 + hidden per cent, dropping fractions at
        // each turn: with 60 and then 40, 1000 becomes 1100 and then 990.
        value = value * (100 + hidden - neutral_hidden_attribute) / 100;
    }
    // At skill 60 this is 40 % of the value. Below 40 it is negative, so the two directions swap
    // their effect.
    const Money judgement = value * (skill - neutral_judgement) / 50;
    value += direction == Valuation::marked_up ? judgement : -judgement;
    return std::max(saturate<std::int32_t>(value), 0);
}

Money player_salary(const player_rec& player) {
    // Without this test an empty slot would be paid the minimum salary.
    if (player.name.empty()) return 0;
    const Money value = player_value(player, neutral_judgement, Valuation::marked_down);
    return std::max(share_of(value, salary_share), minimum_salary);
}

Money get_salary(int club) {
    // For league divisions only: the last factor falls from 4 at the top to 1 at the bottom, so an
    // average of 50 pays 200,000 or 50,000.
    return Money{average_primary_stats(club)} * salary_mult * (league_count - index_of(teams[club].division));
}

Money add_5_per_year(Money amount, int years) {
    // The rise compounds and each year's is cut to whole units: 1000 becomes 1050, then 1102.
    for (int year = 0; year < years; ++year) amount = saturate<std::uint32_t>(amount + share_of(amount, yearly_rise));
    return amount;
}

int team_staff_skill(int club) {
    int sum = 0;
    // The cast makes bytes above 127 negative on every platform. Plain ASCII names give 30 to 59:
    // "ABCD" sums to 266, which leaves 26 and gives 56.
    for (const char letter : teams[club].name.view().substr(0, 4)) sum += static_cast<std::int8_t>(letter);
    return sum % 30 + 30;
}

int valuation_skill(int club) { return is_human(club) ? manager_of(club).coach.skill : team_staff_skill(club); }

int game_position(int club) {
    const Division division = teams[club].division;
    if (is_league(division)) return clubs_above(division) + league_position(club);
    if (division == Division::nonleague) return 91 - chance(5);
    if (division == Division::europe) return chance(5);
    return 10 + chance(50);
}
