#pragma once

// What a human manager may do to his squad. Every slot given must hold a player.

/// The substitute in this slot is the goalkeeper's, and replaces nobody else.
inline constexpr int spare_goalkeeper_slot = 11;

/// Exchanges two slots in one side's training markers.
void fix_coaching(int from, int to, int side);

/// Two players change places in the line-up, and the training markers of `side` follow them.
void exchange_players(int club, int from, int to, int side);

void choose_captain(int club, int slot);

void toggle_transfer_listing(int club, int slot);

/// Whether one of the eleven is injured while a fit player sits on the bench.
bool can_replace_injured(int club);
