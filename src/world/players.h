#pragma once

#include <string_view>

#include "language/language.h"
#include "world/records.h"

/// The build's surnames for the people whom the game makes up.
inline const SurnamePool& namepool() { return *build_settings().surnames; }

std::string_view random_surname();

/// A newcomer's position: 9 in 100 keep goal, 25 defend, 36 play in midfield and 30 attack.
Position random_position();

/// Fills the slot with a youngster fit for a club of this level, on a year's contract at his standard salary.
/// The caller counts him into the squad.
void create_player(player_rec& player, Division level);

/// Rolls new attributes and wipes his goals, appearances, injury and captaincy. Outside the leagues he also gets a new
/// age.
void recreate_player(player_rec& player, Division level);

/// As the buyer in move_player(): the player leaves the game.
inline constexpr int out_of_the_game = -1;

/// Takes a player, who must be a record of club `from`'s squad, off the transfer list and puts him last in club `to`'s
/// squad. If that is full he leaves the game. The players behind him close the gap, so the reference then names
/// another.
void move_player(player_rec& player, int from, int to);
