/*
 * Trains each player skill by skill, with one draw of a hundred against a threshold made from the
 * club's level, his present skill and his aptitude. Changes go straight into the players' records.
 * For a human-run club they also go to the coach's count and the side's markers.
 */
#include "match/engine/training.h"

#include <algorithm>

#include "match/engine/match.h"
#include "world/chance.h"
#include "world/training_markers.h"

namespace {

constexpr int first_year_of_decline = 30;

Attributes training_levels(int club) {
    if (is_human(club)) return manager_of(club).coach.coaching_values;
    Attributes levels{};
    std::ranges::fill(levels, staff_skills[index_of(std::min(teams[club].division, Division::three))]);
    return levels;
}

// The highest draw of a hundred that changes the skill, in thousandths so that no rounding comes into it.
int change_threshold(int level, int skill, int aptitude) {
    // With level 50 and aptitude 60, a skill of 40 has the threshold 3000, met by draws 0 to 3; a
    // skill of 60 has 5600, met by draws 0 to 5.
    const int taught = level * aptitude;
    const int self_taught = 100 * level + 10 * aptitude;
    return level >= skill ? taught : self_taught;
}

void credit_coach(int club, int side, int slot, int skill) {
    coach_rec& coach = manager_of(club).coach;
    coach.training_count = saturating_add(coach.training_count, 1);
    // There is one marker per side and skill, so the last changed player in squad order stays in
    // it.
    training_marker(side, skill) = slot;
}

void train(int club, int side) {
    const Attributes levels = training_levels(club);
    int slot = 0;
    for (player_rec& player : squad(club)) {
        Attributes& has = player.attributes;
        for (int skill = 0; skill < skill_count; ++skill) {
            if (1000 * chance(100) > change_threshold(levels[skill], has[skill], has.hidden2)) continue;
            has[skill] = saturating_add(has[skill], player.age < first_year_of_decline ? 1 : -1);
            if (is_human(club)) credit_coach(club, side, slot, skill);
        }
        ++slot;
    }
}

} // namespace

void coaching(int club_a, int club_b) {
    train(club_a, side_a);
    train(club_b, side_b);
}
