#pragma once

#include <functional>

#include "world/fixtures.h"

/// The goals of the first-named club and of the second.
struct Score {
    int a = 0;
    int b = 0;

    bool operator==(const Score&) const = default;
};

/// How the football of a tie is played: watched or not, the rules are the same.
struct TieSteps {
    std::function<Score(int club_a, int club_b)> match;
    std::function<Score(int club_a, int club_b)> shoot_out;
    std::function<void()> between_legs = [] {};
};

/// Plays what the fixture's tie mode asks for and returns the totals to store, the home club's first.
Score decide_tie(const fixture_rec& fixture, const TieSteps& steps);

void store_score(fixture_rec& fixture, Score score);

/// Counts the played fixture with this index: in the league records of both clubs, or by sending a cup winner on.
void record_result(int fixture);

struct PenaltyKick {
    int side; ///< 0 for the club that kicks first
    int slot; ///< the kicker's place in his squad
    bool scored;
    Score score; ///< with this kick counted
};

/// A shoot-out: five kicks each, then sudden death. `on_kick` hears of each kick before the next is drawn.
Score take_penalties(const std::function<void(const PenaltyKick&)>& on_kick = {});
