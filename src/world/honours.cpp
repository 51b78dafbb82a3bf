/*
 * Turns a finished season into lasting records and money. The cup table drives all three public
 * functions: each walks it and asks the fixture list, through find_winners(), who won. Champions
 * and league positions come from the tables and divisions as they stand, so all this must run
 * before clubs change division.
 */
#include "world/honours.h"

#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/world.h"

namespace {

// Ties a competition to the global that keeps its holders and to the byte of history_rec that
// marks a win.
struct Cup {
    Competition competition;
    int* holders;
    std::uint8_t history_rec::*won;
};

constexpr std::array<Cup, 5> cups{{
    {Competition::fa_cup, &fa_cup_winners, &history_rec::fa_cup},
    {Competition::league_cup, &league_cup_winners, &history_rec::league_cup},
    {Competition::european_cup, &european_winners, &history_rec::european_cup},
    {Competition::cup_winners_cup, &cwc_winners, &history_rec::cup_winners_cup},
    {Competition::uefa_cup, &uefa_cup_winners, &history_rec::uefa_cup},
}};

constexpr Money cup_prize = 2'000'000;

// Both are paid five times in the premier division, and once less in each division below.
constexpr Money title_prize = 1'000'000;
constexpr Money sponsor_money = 100'000;
constexpr int premier_shares = 5;

bool has_won(int club, const Cup& cup) { return find_winners(cup.competition) == club; }

} // namespace

void record_winners() {
    premier_winners = premier[0];
    premier_runners_up = premier[1];
    for (const Cup& cup : cups) {
        // If a final never took place, the holders keep their ticket for Europe.
        const int winners = find_winners(cup.competition);
        if (winners != undecided) *cup.holders = winners;
    }
}

void write_history(int manager) {
    const int club = managers[manager].club;
    // Seasons are indexed from first_year, so current_year must lie between 1994 and 2023.
    history_rec& season = history[manager][current_year - first_year];
    season.club = club;
    season.division = teams[club].division;
    season.position = league_position(club);
    for (const Cup& cup : cups) season.*cup.won = has_won(club, cup);
}

Money pay_season_bonus(int manager) {
    const int club = managers[manager].club;
    // With 4 shares, a champion who also won one cup gets 400,000 + 4,000,000 + 2,000,000 =
    // 6,400,000.
    const int shares = premier_shares - index_of(teams[club].division);
    Money bonus = shares * sponsor_money;
    if (league_position(club) == 1) bonus += shares * title_prize;
    for (const Cup& cup : cups) {
        if (has_won(club, cup)) bonus += cup_prize;
    }
    managers[manager].balance = saturating_add(managers[manager].balance, bonus);
    // This is the full bonus, even if the balance was capped at its limit.
    return bonus;
}
