#pragma once

#include "match/engine/match.h"

/// Draws the names, the score, the commentary, the ball's row, the clock and the counts over the picture as it stands.
void match_view(const match_state& state, int a, int b);
void match_view(const Match& match);

enum class Transition { cut, fade };

/// Puts the whole live screen up in place of whatever shows: picture, figures, texts, both kits, and the pointer, which
/// stays in the band of controls from then on.
void show_match_screen(const Match& match, Transition transition);
