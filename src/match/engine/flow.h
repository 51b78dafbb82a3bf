#pragma once

#include "match/engine/match.h"
#include "match/engine/result.h"

/// A whole match, from its set-up to its write-back. The rules are the same with a watcher and without.
MatchResult run_match(int a, int b, Watcher watcher = {});

/// From the kick-off to the whistle and the players' fatigue.
void play_half(Match& match);
