#pragma once

#include "world/fixtures.h"

inline constexpr int league_cup_draw_week = 4;
inline constexpr int fa_cup_draw_week = 21;
inline constexpr int first_round_ties = 32;
inline constexpr int european_first_round_ties = 16;

/// Each of the two UEFA Cup qualifiers goes fewer than this many ties further down the first round.
inline constexpr int uefa_cup_stride = 8;

/// Puts last season's winners into the first rounds of the European cups, none of them twice and none in another's
/// place.
void enter_european_qualifiers();

/// The draw: mixes the clubs of the competition's next `count` ties.
void shuffle_fixtures(Competition competition, int count);

/// Makes the draw of the League Cup or the FA Cup if this is its week.
void make_cup_draws(int week);

/// Sends the winner of the cup tie with this index into the first open place of a later round, if there is one.
void advance_cup_winner(int fixture);
