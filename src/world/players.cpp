/*
 * Makes up players by dice and moves their records between squads. A new player gets his age and
 * position first, since the position picks the profile by which his attributes are rolled, and his
 * salary last. Recreating a player rolls the attributes again in the same way and adds a bonus for
 * age, but keeps his name, position, contract and salary. Moving copies the record to the end of
 * the new squad and closes the gap in the old one, so that a squad fills its slots from the front.
 */
#include "world/players.h"

#include <algorithm>

#include "world/chance.h"
#include "world/formulas.h"
#include "world/world.h"

namespace {

using enum Attribute;

// How good a position's players are at a skill. A fixed skill is the same at every level.
enum Grade { high, mid, low, fixed };

// By grade, then by level.
constexpr std::array<std::array<int, division_count>, 3> dice_rolls{{
    {10, 8, 7, 5, 4, 12},
    {8, 6, 5, 4, 3, 10},
    {6, 5, 4, 3, 2, 8},
}};

// By position, then by skill.
constexpr std::array<std::array<Grade, skill_count>, position_count> profiles{{
    {mid, mid, mid, fixed, fixed, mid, high, fixed},
    {high, mid, mid, low, low, high, low, high},
    {mid, high, high, mid, high, mid, low, low},
    {high, low, mid, high, mid, low, low, high},
}};

constexpr int hidden_attribute_dice = 10;

constexpr std::array age_bonus_order{passing, shooting, control,   tackling, saving, heading,
                                     pace,    stamina,  readiness, hidden2,  hidden3};

void roll_attributes(player_rec& player, Division level) {
    const auto& grades = profiles[index_of(player.position)];
    for (int skill = 0; skill < skill_count; ++skill) {
        // `fixed` has no row in `dice_rolls`, so it must be kept out of this lookup. A premier
        // attacker rolls with 10 for shooting, which is high, and with 6 for tackling, which is
        // low.
        if (grades[skill] != fixed)
            player.attributes[skill] = tensided_dice(dice_rolls[grades[skill]][index_of(level)]);
    }
    for (int skill = 0; skill < skill_count; ++skill) {
        // Gives 5 to 14 at any level.
        if (grades[skill] == fixed) player.attributes[skill] = 5 + chance(10);
    }
    for (const Attribute hidden : {readiness, hidden2, hidden3}) {
        player.attributes[hidden] = tensided_dice(hidden_attribute_dice);
    }
}

// Ages 22 to 28 gain most, up to 3. Ages 19 to 21 and 29 to 31 gain up to 2, all others up to 1.
int highest_age_bonus(int age) {
    if (age <= 18 || age >= 32) return 1;
    return age <= 21 || age >= 29 ? 2 : 3;
}

} // namespace

std::string_view random_surname() { return namepool()[chance(namepool_size)]; }

Position random_position() {
    const int roll = chance(100) + 1;
    if (roll <= 9) return Position::goalkeeper;
    // The limits are running totals: 9, then 9 + 25 = 34, then 34 + 36 = 70.
    if (roll <= 34) return Position::defender;
    return roll <= 70 ? Position::midfielder : Position::attacker;
}

void create_player(player_rec& player, Division level) {
    player = {};
    player.name = random_surname();
    player.age = 16 + chance(5);
    player.position = random_position();
    roll_attributes(player, level);
    player.contract_years = 1;
    // Comes last because player_salary() is handed the whole record.
    player.salary = player_salary(player);
}

void recreate_player(player_rec& player, Division level) {
    // Must precede the bonus below, which depends on the new age.
    if (!is_league(level)) player.age = 20 + chance(10);
    player.season_goals = player.season_appearances = player.career_goals = player.career_appearances = 0;
    player.injury_weeks = 0;
    player.captain = false;
    roll_attributes(player, level);
    const int bonus = highest_age_bonus(player.age);
    // The + 1 makes the highest bonus itself possible: a man of 25 gains 0 to 3 on each attribute.
    for (const Attribute attribute : age_bonus_order) player.attributes[attribute] += chance(bonus + 1);
}

void move_player(player_rec& player, int from, int to) {
    const int slot = player_slot(player);
    // Cleared before the copy, so that he does not arrive at his new club still listed.
    player.transfer_listed = false;
    if (to >= 0 && to < num_teams && teams[to].squad_size < squad_slots) {
        player_slots(to)[teams[to].squad_size++] = player;
    }
    if (club_of_slot(slot) != from || player.name.empty()) return;

    // `slot` counts through all squads, and the remainder is his place in his own: 53 % 24 = 5. In
    // a squad of 16 the men in places 6 to 15 then move down by one and place 15 is emptied.
    const auto rest = squad(from).subspan(slot % squad_slots);
    std::shift_left(rest.begin(), rest.end(), 1);
    rest.back() = {};
    --teams[from].squad_size;
}
