#pragma once

#include "match/engine/match.h"

/// The watcher that shows a match on the screen and lets its managers take part.
void watch_live(Match& match, const MatchEvent& event);

/// Loads the highlights' graphics, or ends the program. MqCloseAll() frees them.
void open_highlights();

/// Plays the scene that has been handed over, without the pointer. The caller then puts a screen up again.
void play_highlight();
