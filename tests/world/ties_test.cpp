/*
 * Checks how a cup tie is settled and how a shoot-out runs. The first test gives decide_tie
 * callbacks that return fixed scores and log their calls in a string, so that the order of calls
 * is compared as well as the stored score. The second predicts the kicks of take_penalties from a
 * copy of the shared random generator.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "world/chance.h"
#include "world/ties.h"

namespace {

TEST(Ties, LegsAwayGoalsAndPenaltiesDecide) {
    const struct {
        TieMode mode;
        Score first_leg, second_leg, stored;
        std::string_view steps;
    } cases[] = {
        {TieMode::one_match, {1, 1}, {}, {1, 1}, "1v2"},
        {TieMode::penalties, {2, 1}, {}, {2, 1}, "1v2"},
        {TieMode::penalties, {1, 1}, {}, {6, 5}, "1v2 penalties 1v2"},
        {TieMode::two_legs, {3, 0}, {2, 0}, {3, 2}, "1v2 then 2v1"},
        {TieMode::two_legs, {1, 1}, {2, 2}, {4, 3}, "1v2 then 2v1"},
        {TieMode::two_legs, {2, 1}, {1, 0}, {2, 3}, "1v2 then 2v1"},
        {TieMode::two_legs, {2, 1}, {2, 1}, {8, 7}, "1v2 then 2v1 penalties 1v2"},
    };
    // The stored score can differ from the goals added up: 1-1 and 2-2 make 3-3, and two away
    // goals against one turn that into 4-3.
    for (const auto& tie : cases) {
        std::string steps;
        const auto note = [&](int a, int b) { steps += std::to_string(a) + "v" + std::to_string(b); };
        const auto match = [&](int a, int b) {
            note(a, b);
            // Scores follow the order of the call: in the second leg side 2 comes first, so {2, 0}
            // is two goals for side 2.
            return a == 1 ? tie.first_leg : tie.second_leg;
        };
        const auto shoot_out = [&](int a, int b) {
            steps += " penalties ";
            note(a, b);
            return Score{5, 4};
        };
        const fixture_rec fixture{0, Competition::fa_cup, 1, 2, not_played, not_played, tie.mode};
        EXPECT_EQ(decide_tie(fixture, {match, shoot_out, [&] { steps += " then "; }}), tie.stored);
        EXPECT_EQ(steps, tie.steps);
    }
}

TEST(Ties, AShootOutTakesFiveRoundsThenPairsOfKicksAndOneDrawForEach) {
    constexpr std::array kickers{2, 3, 4, 5, 6, 7, 8, 9};
    int longest = 0;
    for (int round = 0; round < 300; ++round) {
        RandomGenerator foretold = random_generator;
        int kicks = 0;
        Score told;
        const Score result = take_penalties([&](const PenaltyKick& kick) {
            // From the eleventh kick on, a new pair may start only while the scores are level.
            EXPECT_FALSE(kicks >= 10 && kick.side == 0 && told.a != told.b);
            EXPECT_EQ(kick.side, kicks % 2);
            EXPECT_EQ(kick.slot, kickers[kicks / 2 % kickers.size()]);
            EXPECT_EQ(kick.scored, foretold.chance(2) == 1);
            (kick.side == 0 ? told.a : told.b) += kick.scored;
            EXPECT_EQ(kick.score, told);
            ++kicks;
        });
        EXPECT_EQ(result, told);
        EXPECT_NE(result.a, result.b);
        EXPECT_TRUE(kicks >= 10 && kicks % 2 == 0);
        EXPECT_EQ(random_generator, foretold);
        longest = std::max(longest, kicks);
    }
    EXPECT_GT(longest, 16) << "no shoot-out came round to the first kicker again";
}

} // namespace
