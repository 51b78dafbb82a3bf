#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "world/records.h"

inline constexpr std::array<int, division_count> division_numbers{22, 24, 24, 22, 32, 64};

/// How many clubs the divisions above this one hold between them.
constexpr int clubs_above(Division division) {
    int clubs = 0;
    for (int above = 0; above < index_of(division); ++above) clubs += division_numbers[above];
    return clubs;
}

inline constexpr int league_club_count = clubs_above(Division::nonleague);
inline constexpr int team_ref_count = clubs_above(Division::europe) + division_numbers.back();

// The clubs of each division. The four leagues stand in table order as of their last sort.
inline std::array<std::int16_t, division_numbers[0]> premier{};
inline std::array<std::int16_t, division_numbers[1]> division1{};
inline std::array<std::int16_t, division_numbers[2]> division2{};
inline std::array<std::int16_t, division_numbers[3]> division3{};
inline std::array<std::int16_t, division_numbers[4]> nonleague{};
inline std::array<std::int16_t, division_numbers[5]> europe{}; ///< half empty in the builds with 156 clubs

/// A division's array, without the unused half of `europe`.
std::span<std::int16_t> division_clubs(Division division);

/// Deals the clubs out to the divisions in index order, as a new game begins.
void assign_divisions();

/// The club that stands at a place of the six divisions laid end to end; 0 if there is no such place. With 156 clubs
/// the European places go round twice.
int team_ref2index(int ref);

/// From 1, as of the last sort. 0 for a league club that is not in its table, and -1 for a club outside the leagues.
int league_position(int club);

/// -1 if club a stands above club b by points and goal difference, otherwise 1.
int compare_points(int a, int b);

/// -1, 0 or 1 as club a's squad is stronger than, as strong as or weaker than club b's.
int compare_team_stats(int a, int b);

/// Clubs that are level keep their order, however often they are sorted.
void sort_clubs(std::span<std::int16_t> clubs, int (*compare)(int, int));

/// Brings the four leagues into table order.
void sort_league_tables();

inline constexpr int top_list_size = 20;

/// Whether a top-twenty list holds this player slot or club.
bool got_player(int value, std::span<const int> list);
