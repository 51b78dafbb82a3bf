#pragma once

#include "match/engine/match.h"
#include "match/engine/result.h"

/// After the final whistle: the players' goals, appearances and injuries, and the clubs' support.
MatchResult write_back(const Match& match);

/// A test mode's score, drawn from the strength of the two squads.
Score quick_score(int a, int b);

/// Finishes a test mode's match: works out a crowd and moves the clubs' support, and writes nothing else.
MatchResult write_back_quick_result(int a, int b, Score score);
