/*
 * Carries a finished match over into the lasting records. write_back() takes goals and injuries
 * from the squad entries, so it must run before the next set_up_match() fills them anew. The quick
 * functions work without a played match: one draws a score, the other works out a crowd and moves
 * the support.
 */
#include "match/engine/write_back.h"

#include <algorithm>

#include "match/engine/gate.h"
#include "world/chance.h"
#include "world/formulas.h"

namespace {

void write_back_players(int club, const SquadEntries& entries) {
    int slot = 0;
    for (player_rec& player : squad(club)) {
        const squad_rec& entry = entries[slot];
        // Players and entries are paired by slot, and those in the first players_on_pitch slots
        // count as having played.
        const int appearances = slot < players_on_pitch ? 1 : 0;
        player.season_goals = saturating_add(player.season_goals, entry.goals);
        player.career_goals = saturating_add(player.career_goals, entry.goals);
        player.season_appearances = saturating_add(player.season_appearances, appearances);
        player.career_appearances = saturating_add(player.career_appearances, appearances);
        if (entry.injured != 0) player.injury_weeks = chance(5);
        ++slot;
    }
}

// Only a win gains support: a draw loses it for both clubs.
void move_support(int a, int b, Score score) {
    constexpr double step = 0.01;
    teams[a].support += score.a > score.b ? step : -step;
    teams[b].support += score.b > score.a ? step : -step;
}

} // namespace

MatchResult write_back(const Match& match) {
    constexpr float least_support = 0.05F;
    const Score score{match.play.a_goals, match.play.b_goals};

    for (const int side : both_sides) write_back_players(match.club(side), entries_of(side));
    move_support(match.club(side_a), match.club(side_b), score);
    // Comes after the move, so that a club at 0.05 that loses is lifted back from 0.04.
    for (const Side& side : match.sides)
        if (teams[side.club].support < least_support) teams[side.club].support = least_support;
    return {score, saturate<std::int32_t>(static_cast<std::int64_t>(match.attendance))};
}

// An average of 65 gives chance(6), so 0 to 5 goals.
Score quick_score(int a, int b) {
    return {chance(average_primary_stats(a) / 10), chance(average_primary_stats(b) / 10)};
}

MatchResult write_back_quick_result(int a, int b, Score score) {
    constexpr float pull = 600;
    // The clubs' indices stand in for their standings.
    const float crowd = crowd_demand(a, b, pull, teams[a].support);
    // Comes after the crowd, which depends on the home support as it stood before this match.
    move_support(a, b, score);
    return {score, static_cast<std::int32_t>(crowd)};
}
