/*
 * Decides fixtures and passes their results on. decide_tie() runs the match steps it is given and
 * returns a total, store_score() writes that into the fixture, and record_result() reads it back
 * from fixture_list, so the score must be stored before it is recorded.
 */
#include "world/ties.h"

#include <algorithm>

#include "world/chance.h"
#include "world/cups.h"
#include "world/world.h"

namespace {

constexpr int points_for_win = 3;
constexpr int points_for_draw = 1;

constexpr int penalty_rounds = 5;
constexpr int first_kicker = 2;
constexpr int kicker_count = 8;

Score operator+(Score first, Score second) { return {first.a + second.a, first.b + second.b}; }

void count_league_match(LeagueRecord& record, int scored, int conceded) {
    const auto add = [](std::uint8_t& counter, int amount) { counter = saturating_add(counter, amount); };
    add(record.played, 1);
    add(record.goals_for, scored);
    add(record.goals_against, conceded);
    if (scored > conceded) {
        add(record.won, 1);
        add(record.points, points_for_win);
    } else if (scored == conceded) {
        add(record.drawn, 1);
        add(record.points, points_for_draw);
    } else {
        add(record.lost, 1);
    }
}

} // namespace

Score decide_tie(const fixture_rec& fixture, const TieSteps& steps) {
    const Score first_leg = steps.match(fixture.home, fixture.away);
    Score total = first_leg;
    if (fixture.tie_mode == TieMode::two_legs) {
        steps.between_legs();
        const Score second_leg = steps.match(fixture.away, fixture.home);
        // The second leg is played at the other ground, so its score is turned round before
        // adding. After 2-1 and then 1-0 to the other club, the total is 2-2.
        total = total + Score{second_leg.b, second_leg.a};
        const Score away_goals{second_leg.b, first_leg.b};
        // Away goals settle a level total by one extra goal. In that example they stand at 0
        // against 1, so the result becomes 2-3 and shows a winner.
        if (total.a == total.b && away_goals.a != away_goals.b) ++(away_goals.a > away_goals.b ? total.a : total.b);
    }
    // Only one_match may end level. Elsewhere the shoot-out is added to the total, so 1-1 and 5-4
    // on penalties give 6-5.
    if (fixture.tie_mode == TieMode::one_match || total.a != total.b) return total;
    return total + steps.shoot_out(fixture.home, fixture.away);
}

void store_score(fixture_rec& fixture, Score score) {
    // Capped one below not_played, so that a huge score cannot read as a match still to come.
    fixture.home_goals = std::min(score.a, not_played - 1);
    fixture.away_goals = std::min(score.b, not_played - 1);
}

void record_result(int fixture) {
    const fixture_rec& played = fixture_list[fixture];
    if (is_league(played.competition)) {
        count_league_match(teams[played.home].league, played.home_goals, played.away_goals);
        count_league_match(teams[played.away].league, played.away_goals, played.home_goals);
    } else if (is_cup(played.competition)) {
        advance_cup_winner(fixture);
    }
}

Score take_penalties(const std::function<void(const PenaltyKick&)>& on_kick) {
    Score score;
    // The score is looked at only between rounds, so both sides always have equal kicks, and all
    // five rounds are played even once the lead cannot be caught.
    for (int round = 0; round < penalty_rounds || score.a == score.b; ++round) {
        for (const int side : {0, 1}) {
            const bool scored = chance(2) == 1;
            if (scored) ++(side == 0 ? score.a : score.b);
            // Kickers come from slots 2 to 9 in turn; the ninth round starts again at 2.
            if (on_kick) on_kick({side, first_kicker + round % kicker_count, scored, score});
        }
    }
    return score;
}
