/*
 * Builds the top lists of players, managers and scorers for one division. Each public function
 * gathers candidates with a score, and rank() fills the places from the top with the best one not
 * yet placed. An entry is a player's slot in the player lists and a club's number in the managers'
 * list.
 */
#include "world/rankings.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "world/formulas.h"
#include "world/world.h"

namespace {

struct Candidate {
    int entry;
    std::int64_t score;
};

TopList rank(const std::vector<Candidate>& candidates) {
    TopList list;
    // Filled beforehand because got_player() is given the whole list, including places not yet
    // decided.
    list.fill(no_entry);
    for (int& place : list) {
        Candidate best{no_entry, 0};
        for (const Candidate& candidate : candidates) {
            // With `>=` against a starting score of 0, a candidate who scores 0 can still take a
            // place.
            if (candidate.score >= best.score && !got_player(candidate.entry, list)) best = candidate;
        }
        place = best.entry;
    }
    return list;
}

// A player for whom `score_of` has no score is left out.
TopList rank_players(Division division, auto score_of) {
    std::vector<Candidate> candidates;
    for (int club = 0; club < num_teams; ++club) {
        if (teams[club].division != division) continue;
        for (const player_rec& player : squad(club)) {
            // Tests whether there is a score, not its value, so a player with 0 stays in.
            if (const std::optional<int> score = score_of(player)) candidates.push_back({player_slot(player), *score});
        }
    }
    return rank(candidates);
}

int scorer_score(const player_rec& player, ScorerOrder order) {
    if (order == ScorerOrder::goals) return player.season_goals;
    // Returns early so that the minimum of 1 below goes to scorers only. One goal in 10 matches
    // gives 1 * 1 / 10 = 0, which is raised to 1.
    if (player.season_goals == 0 || player.season_appearances == 0) return 0;
    // Whoever has scored at all stands above those who have not.
    return std::max(goal_ratio(player), 1);
}

} // namespace

TopList best_players(Division division, Position position) {
    return rank_players(division, [position](const player_rec& player) -> std::optional<int> {
        if (player.position != position) return std::nullopt;
        return player_rating(player);
    });
}

TopList best_managers(Division division) {
    std::vector<Candidate> candidates;
    for (int club = 0; club < num_teams; ++club) {
        if (teams[club].division == division) candidates.push_back({club, get_salary(club)});
    }
    return rank(candidates);
}

TopList best_scorers(Division division, ScorerOrder order) {
    return rank_players(division, [order](const player_rec& player) { return scorer_score(player, order); });
}

int goal_ratio(const player_rec& player) {
    if (player.season_appearances == 0) return 0;
    // Multiplies before the whole-number division: 6 goals in 9 matches give 36 / 9 = 4, while 6 /
    // 9 would already be 0.
    return player.season_goals * player.season_goals / player.season_appearances;
}
