#pragma once

#include <array>
#include <string>
#include <string_view>

#include "match/engine/match.h"

inline constexpr int commentary_width = 149; ///< in pixels

/// The oldest line first; those not yet used are empty.
inline std::array<std::string, 5> commentary;

/// Appends a line, cut to the build's length. Once all five are in use the oldest scrolls out.
void add_comment(std::string_view text);

/// Adds what the commentator has to say about the event, if anything.
void comment_on(const Match& match, const MatchEvent& event);

/// "HALF TIME" for half 0, and "FULL TIME" for half 1.
std::string_view end_of_half_text(int half);
