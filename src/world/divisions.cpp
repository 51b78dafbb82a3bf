/*
 * Deals clubs out to divisions, finds them by place and orders the tables. Each division has its
 * own array of club indices, and division_clubs gives a view into it, so dealing and sorting
 * change the arrays themselves. A league position is simply the club's place in its array.
 */
#include "world/divisions.h"

#include <algorithm>

#include "world/formulas.h"
#include "world/ordering.h"
#include "world/world.h"

std::span<std::int16_t> division_clubs(Division division) {
    switch (division) {
    case Division::premier:
        return premier;
    case Division::one:
        return division1;
    case Division::two:
        return division2;
    case Division::three:
        return division3;
    case Division::nonleague:
        return nonleague;
    case Division::europe:
        // With 156 clubs this leaves 156 - 124 = 32 of the 64 places.
        return std::span(europe).first(num_teams - clubs_above(Division::europe));
    }
    return {};
}

void assign_divisions() {
    europe = {};
    int club = 0;
    for (const Division division : all_divisions) {
        for (std::int16_t& place : division_clubs(division)) {
            teams[club].division = division;
            // The index runs on from one division to the next: 0 to 21, then 22 to 45, and so on.
            place = club++;
        }
    }
}

int team_ref2index(int ref) {
    if (ref < 0) return 0;
    for (const Division division : all_divisions) {
        const int places = division_numbers[index_of(division)];
        const auto clubs = division_clubs(division);
        // Reference 30 passes the first 22 places and becomes place 8 of the next division,
        // counted from 0. Only a shortened Europe wraps: with 156 clubs, references 124 and 156
        // both give its first club.
        if (ref < places) return clubs[ref % clubs.size()];
        ref -= places;
    }
    return 0;
}

int league_position(int club) {
    if (!is_league(teams[club].division)) return -1;
    const auto table = division_clubs(teams[club].division);
    const auto place = std::ranges::find(table, club);
    return place == table.end() ? 0 : static_cast<int>(place - table.begin()) + 1;
}

int compare_points(int a, int b) {
    const LeagueRecord& first = teams[a].league;
    const LeagueRecord& second = teams[b].league;
    if (first.points != second.points) return first.points > second.points ? -1 : 1;
    // Clubs level on both counts give 1 whichever is named first, never 0.
    return first.goal_difference() > second.goal_difference() ? -1 : 1;
}

int compare_team_stats(int a, int b) { return three_way(average_primary_stats(b), average_primary_stats(a)); }

void sort_clubs(std::span<std::int16_t> clubs, int (*compare)(int, int)) { insertion_sort(clubs, compare); }

void sort_league_tables() {
    for (const Division division : league_divisions) sort_clubs(division_clubs(division), compare_points);
}

bool got_player(int value, std::span<const int> list) { return std::ranges::find(list, value) != list.end(); }
