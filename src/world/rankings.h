#pragma once

#include <array>

#include "world/divisions.h"
#include "world/records.h"

/// Player slots or clubs, the best first. Of two that are level the later one goes first.
using TopList = std::array<int, top_list_size>;

/// Fills the places for which there is nobody.
inline constexpr int no_entry = 30000;

/// The list on show.
inline TopList top_twenty_store{};

/// By player_rating().
TopList best_players(Division division, Position position);

/// The clubs, by what they pay their managers.
TopList best_managers(Division division);

enum class ScorerOrder { goals, ratio };

TopList best_scorers(Division division, ScorerOrder order);

/// This season's goals times goals per match; 0 for a player who has not played.
int goal_ratio(const player_rec& player);
