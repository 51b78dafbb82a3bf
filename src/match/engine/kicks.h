#pragma once

// The ways of letting go of the ball that open play, shots and set pieces share.

#include <algorithm>

#include "match/engine/match.h"
#include "world/chance.h"

/// Counts the holder's pass or cross, and keeps it for the highlight of a shot that may follow.
inline void note_pass(Match& match, int side, Event kind) {
    ++match.play.passes(side);
    match.sides[side].last_pass = {match.play.holder, match.play.ball()};
    match.tell(kind, side, match.play.holder);
}

/// Sends the ball some rows towards the goal that the side attacks, into any column.
inline void kick_forward(match_state& play, int side, int rows) {
    const int row = std::max(row_seen_by(side, play.ball_y) - rows, 0);
    play.drop_ball({chance(pitch_columns), row_seen_by(side, row)});
}

/// Drops the ball into one of the four cells of which this is the first. Both sides restart from the same cells.
inline void restart_near(match_state& play, Cell cell) { play.drop_ball({cell.x + chance(2), cell.y + chance(2)}); }

inline constexpr Cell midfield_restart{10, 11}; ///< at a kick-off, and after a penalty or a direct free kick
inline constexpr Cell goal_restart{11, 6};      ///< after a goal from open play, and after a corner

inline void count_goal(match_state& play, int side, int scorer) {
    ++play.goals(side);
    squad_rec& entry = entries_of(side)[scorer];
    entry.goals = saturating_add(entry.goals, 1);
}

/// The entry of the player who takes a corner, a penalty or a free kick.
inline int pick_taker() { return 5 + chance(6); }
