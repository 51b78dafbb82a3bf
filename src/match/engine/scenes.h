#pragma once

// Describes the scenes of a match in the globals of handover.h. Cells are as the attacking side sees them.

#include <array>

#include "match/engine/match.h"

/// In the order in which they play the ball: the first takes the corner and the last shoots.
using CornerAttackers = std::array<PlacedPlayer, 4>;

/// Begins a scene: clears its flags and places those of the defending club's back third. Returns how many they are.
int draw_defenders(int defending_club);

/// Places the passer and the shooter behind the defenders, or the shooter alone if the pass came from too far back to
/// be seen. Returns how many it placed.
int shot_at_goal(int defenders, PlacedPlayer passer, PlacedPlayer shooter, bool goal);

/// Places the rest of the attacking club's front third, behind the `first` players that the scene already has.
void draw_attackers(int attacking_club, int passer, int shooter, int first);

void setup_corner(int defending_club, bool goal, const CornerAttackers& attackers);
void setup_penalty(int taker, bool goal);
void setup_free_kick(int taker, int wall, bool goal);

/// If the match shows highlights, dresses both sides and has the watcher play the scene that has been set up.
void show_scene(Match& match, int attacking_side);

/// If the match shows highlights, sets up and shows the shot of the side's holder.
void show_shot(Match& match, int side, bool goal);
