#pragma once

#include "pc/dos_memory.h"

namespace fwinst {

inline constexpr int path_block_size = 64;
inline constexpr int not_installed = -1;

/// What the chosen directory holds, as its file "cfg" tells.
inline int cur_language = not_installed;
inline int cur_teams = not_installed;

/// Checks the CD, makes the chosen directory the current one, and copies into it what is missing or has changed.
/// Any failure is fatal. DOS is handed the directory's name in the path block.
void install(pc::DosBlock path_block);

/// Starts the game in the current directory, waits for it and returns its exit status.
int run_game();

} // namespace fwinst
