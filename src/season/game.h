#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pc/program.h"

/// The whole program, given the words of its command line. Returns its exit code, with the machine put back as it was
/// found.
int run_game(std::span<const std::string_view> words);

/// The Ctrl-C and Ctrl-Break handlers that were found at the start.
inline pc::InterruptHandler old_ctrl_c = nullptr;
inline pc::InterruptHandler old_ctrl_brk = nullptr;

/// Puts the season's own globals back as the game finds them when it starts, for restart_game().
void restart_season();

/// Stands in for both while the game runs.
void do_nothing();

/// Counts the passes of a busy loop in one whole tick of the timer.
std::uint32_t Speed();
