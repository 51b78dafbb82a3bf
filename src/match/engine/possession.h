#pragma once

#include "match/engine/match.h"

/// One step of play: the duel for a loose ball, and the holder's run, pass or attempt on goal.
void play_tick(Match& match);
