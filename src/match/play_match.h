#pragma once

#include "match/engine/result.h"

/// Plays the fixture at fixture_ptr between the clubs a and b, at a's ground, and writes it into the world: training,
/// gate money, goals, appearances, injuries and support. A watched match is shown live and leaves the pointer erased.
MatchResult play_match(int a, int b, bool watched);

/// The test modes' quick result: drawn from the clubs' strength, or typed at the console for a human manager's club.
MatchResult calc_match(int a, int b);
