#pragma once

#include <functional>

#include "world/divisions.h"
#include "world/records.h"

// The ways in which players change clubs without a manager's bid.

/// Only the first clubs of the team file ever play in the leagues: those that start there, and the one non-league club
/// that takes turns with the last of division three.
inline constexpr int league_circle = league_club_count + 1;

/// From this week on nobody is bought or sold.
inline constexpr int transfer_deadline_week = 28;

/// Puts one player of each league club on the transfer list, as a new game begins.
void start_trans();

/// In about one week of four before the deadline, computer clubs pass listed players on to their division. For a human
/// manager's listed player who draws interest it calls `on_interest`, which may sell him.
void run_weekly_transfers(const std::function<void(player_rec& player, int club)>& on_interest);

/// Moves a player to the other club of his division with the smallest squad, or out of the game if that is larger than
/// `largest_squad`.
void move_to_emptiest_rival(player_rec& player, int club, int largest_squad);

enum class Release { done, too_few_players, too_little_cash };

/// Pays off a player's contract from the manager's cash and lets him go.
Release release_player(int manager, int club, player_rec& player);
