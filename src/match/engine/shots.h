#pragma once

#include "match/engine/match.h"
#include "match/engine/scenes.h"

/// The side's holder is blocked, crosses or shoots; a shot is played out to the restart, by way of a corner if need be.
void go_for_goal(Match& match, int side);

/// Picks four different players for a corner's highlight, none of them the taker. The first substitute may be one.
CornerAttackers setup_corner_attackers(int taker);

/// Whether the entry is one of the first `count` attackers.
bool ca_got_player(int entry, const CornerAttackers& attackers, int count);
