/*
 * Checks the top lists of players, managers and scorers. Each test seeds the world itself, plants
 * a few records with extreme figures and then compares the head of the list with them, or the
 * order of the whole list with the figure it is ranked by.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "support/seeded_world.h"
#include "world/formulas.h"
#include "world/rankings.h"
#include "world/world.h"

namespace {

TEST(Rankings, PlayersOfOnePositionAndDivisionStandByRatingAndTheLaterOfEqualsFirst) {
    seed_world();
    const int earlier = player_slot(squad(division1[2])[0]);
    const int later = player_slot(squad(division1[9])[0]);
    // Both get the same highest skills, so they tie for the top and the order between them depends
    // on the rule for equals alone.
    for (const int slot : {earlier, later}) {
        players[slot].position = Position::goalkeeper;
        std::ranges::fill(players[slot].attributes, 99);
    }
    const TopList list = best_players(Division::one, Position::goalkeeper);
    EXPECT_EQ(list[0], later);
    EXPECT_EQ(list[1], earlier);
    EXPECT_TRUE(std::ranges::is_sorted(list, std::greater{}, [](int slot) { return player_rating(players[slot]); }));
    for (const int slot : list) {
        EXPECT_TRUE(get_player_division(slot) == Division::one && players[slot].position == Position::goalkeeper);
    }
}

TEST(Rankings, ManagersStandBySalary) {
    seed_world();
    // A manager's salary rises with the average primary skills of his squad, so this club's must
    // be the highest.
    for (player_rec& player : squad(division2[5])) std::ranges::fill(player.attributes, 99);
    const TopList list = best_managers(Division::two);
    EXPECT_EQ(list[0], division2[5]);
    EXPECT_TRUE(std::ranges::is_sorted(list, std::greater{}, get_salary));
}

TEST(Rankings, ScorersStandByGoalsOrByRatioWhereOneGoalStillCounts) {
    seed_world();
    const auto score = [](int slot, int goals, int appearances) {
        players[slot].season_goals = goals;
        players[slot].season_appearances = appearances;
    };
    // The ratios are 10 / 40 = 0.25, 6 / 4 = 1.5 and 1 / 3. The last exceeds the first, but a
    // single goal is given a ratio of 0, so player 3 comes behind player 1 and still ahead of
    // those without a goal.
    score(1, 10, 40);
    score(2, 6, 4);
    score(3, 1, 3);
    const auto first_three = [](const TopList& list) { return std::vector(list.begin(), list.begin() + 3); };
    EXPECT_EQ(first_three(best_scorers(Division::premier, ScorerOrder::goals)), (std::vector{1, 2, 3}));
    EXPECT_EQ(first_three(best_scorers(Division::premier, ScorerOrder::ratio)), (std::vector{2, 1, 3}));
    EXPECT_EQ(goal_ratio(players[3]), 0);
}

} // namespace
