/*
 * Readies two clubs for a match, in an order that counts. Computer clubs are filled up and given a
 * line-up first; training then changes the players' records, and check_stats() brings these into
 * range before they are copied to the squad entries. Cup bonuses go to the copies, so the records
 * keep their values. The zone maps are built from the records and the formations, and therefore do
 * not reflect the bonuses.
 */
#include "match/engine/set_up.h"

#include <algorithm>

#include "language/language.h"
#include "match/engine/gate.h"
#include "match/engine/training.h"
#include "match/engine/zones.h"
#include "world/chance.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/line_up.h"
#include "world/players.h"
#include "world/training_markers.h"

namespace {

using Bonuses = std::array<int, 2>;

void top_up(int club) {
    constexpr int smallest_squad = 16;
    team_rec& team = teams[club];
    while (team.computer_run && team.squad_size < smallest_squad)
        create_player(player_slots(club)[team.squad_size++], team.division);
}

// The product of the spans, not the number of cells: x from 2 to 6 and y from 10 to 20 give 4 * 10
// = 40, which zone_class() puts in class 1.
int zone_area(const formation_slot& slot) { return (slot.xmax - slot.xmin) * (slot.ymax - slot.ymin); }

void fill_entries(SquadEntries& entries, int club) {
    const formation_rec& formation = formation_of(club);
    for (int slot = 0; slot < teams[club].squad_size; ++slot) {
        squad_rec& entry = entries[slot] = {};
        entry.attributes = player_slots(club)[slot].attributes;
        entry.involvements = 2;
        entry.successes = 1;
        if (slot < players_on_pitch) entry.zone_area = zone_area(formation[slot]);
    }
}

// Late in the season the cups go hard with a club that has the League Cup or leads the league.
bool has_had_its_share(int club) {
    constexpr int league_cup_final_week = 32;
    constexpr int last_league_week = 38;
    return (current_week > league_cup_final_week && club == find_winners(Competition::league_cup)) ||
           (current_week > last_league_week && club == premier[0]);
}

// The club with the higher bonus gets the difference: division indices 3 and 1 give 19 - 5 = 14
// and 0. With simple_cup_handicap both keep their own, here 15 and 5. If both clubs have had their
// share, b is tested first and a gets the 25.
Bonuses cup_handicap(int a, int b) {
    constexpr std::array<int, division_count> simple_bonus{0, 5, 10, 15, 12, 0};
    constexpr std::array<int, division_count> bonus{0, 5, 10, 19, 20, 0};
    constexpr int late_season_bonus = 25;

    const int division_a = index_of(teams[a].division);
    const int division_b = index_of(teams[b].division);
    if (build_settings().simple_cup_handicap) return {simple_bonus[division_a], simple_bonus[division_b]};
    if (has_had_its_share(b)) return {late_season_bonus, 0};
    if (has_had_its_share(a)) return {0, late_season_bonus};
    const int difference = bonus[division_a] - bonus[division_b];
    return {std::max(difference, 0), std::max(-difference, 0)};
}

void add_bonuses(const Bonuses& bonuses) {
    for (const int side : both_sides) {
        // Filled entries hold at most 99, so the highest bonus, 25, makes 124 and still fits in
        // the byte.
        for (squad_rec& entry : entries_of(side))
            for (std::uint8_t& value : entry.attributes) value += bonuses[side];
    }
}

} // namespace

Match set_up_match(int a, int b, Watcher watcher) {
    Match match{.sides = {Side{a}, Side{b}}, .watcher = std::move(watcher)};
    const Competition competition = current_fixture().competition;

    for (const int club : {a, b}) top_up(club);
    for (const int club : {a, b})
        if (!is_human(club)) select_computer_team(club);
    match.attendance = admit_crowd(a, b);
    // Comes before coaching(), which sets the markers anew.
    if (match.is_watched()) clear_training_markers();
    if (is_league(competition)) coaching(a, b);
    // A skill trained from 99 to 100 goes back to 99 here, and one that fell from 1 to 0 becomes
    // 2.
    check_stats(a, b);

    match.play.kickoff_flag = chance(2);
    fill_entries(squada, a);
    fill_entries(squadb, b);
    if (is_cup(competition)) add_bonuses(cup_handicap(a, b));
    best_player_map(a, b);
    return match;
}

std::uint8_t fix_stats(std::uint8_t value) { return value == 0 ? 2 : std::min<std::uint8_t>(value, 99); }

void check_stats(int a, int b) {
    for (const int club : {a, b}) {
        for (player_rec& player : squad(club))
            for (std::uint8_t& value : player.attributes) value = fix_stats(value);
    }
}
