#pragma once

#include "match/engine/match.h"

/// One step of play: a waiting command and the duel for a loose ball, and the holder's run, pass or attempt on goal.
void play_tick(Match& match);

/// Plays the ticks that are left of the half.
void play_to_whistle(Match& match);
