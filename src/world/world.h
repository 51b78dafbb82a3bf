#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "world/formations.h"
#include "world/manager.h"
#include "world/records.h"

/// A club is known by its index in `teams`, which never changes during a game.
inline int num_teams = 0;
inline std::vector<team_rec> teams;

/// squad_slots for each club in turn. A squad is in line-up order, and its filled slots come first.
inline std::vector<player_rec> players;

inline int current_year = first_year;
inline int current_week = 0; ///< from 0; the screens show one more

/// Every human manager was born in the same year, and so is as old as the season makes him. The manager-age byte of
/// his club's record is written and kept, but not shown.
inline constexpr int managers_birth_year = 1959;
inline int human_manager_age() { return current_year - managers_birth_year; }

enum class WorldMemory { allocated, none_for_teams, none_for_players };

/// Sets num_teams for this build and makes room for that many empty clubs.
WorldMemory alloc_world();
void free_world();

/// All of a club's slots, the empty ones too.
inline std::span<player_rec, squad_slots> player_slots(int club) {
    return std::span<player_rec, squad_slots>(&players[club * squad_slots], squad_slots);
}

/// A club's players. The span goes stale when one joins or leaves.
inline std::span<player_rec> squad(int club) { return player_slots(club).first(teams[club].squad_size); }

/// The index in `players` of a record that lies there.
inline int player_slot(const player_rec& player) { return static_cast<int>(&player - players.data()); }
constexpr int club_of_slot(int slot) { return slot / squad_slots; }
inline Division get_player_division(int slot) { return teams[club_of_slot(slot)].division; }

inline bool is_human(int club) { return !teams[club].computer_run; }

/// Only for a human-run club.
inline manager_rec& manager_of(int club) { return managers[teams[club].manager]; }

/// The formation that the club plays: a preset, or one of its human manager's own.
inline const formation_rec& formation_of(int club) {
    const int number = teams[club].formation;
    return is_human(club) ? manager_of(club).formations[number] : preset_formations[number];
}
