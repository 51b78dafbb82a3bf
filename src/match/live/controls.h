#pragma once

#include <cstdint>

#include "match/engine/match.h"

/// A tick lasts match_speed x match_speed / 10 milliseconds, so more is slower. Holds for the rest of the run.
inline constexpr std::int16_t first_match_speed = 20;
inline std::int16_t match_speed = first_match_speed;

/// For the start of a tick: carries out a click on the controls, or a button that is being held on them.
void poll_controls(Match& match);

/// Lets a tick's time go by, and carries out every click meanwhile.
void keep_pace(Match& match);

/// Opens the squad screen for a human-run side, and comes back to the live screen.
void change_line_up(Match& match, int side);
