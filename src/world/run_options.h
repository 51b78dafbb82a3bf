#pragma once

// What the command line and the options screen set for this run of the game. None of it is saved.

#include <cstdint>

enum class CheatMode { off, quick_results, quick_results_without_waits };

inline constexpr int play_on = 0;
inline constexpr int quit_without_saving = -1;

/// play_on, quit_without_saving, or the slot (1 to 4) in which to save before the game ends.
inline int quit_flag = play_on;

inline bool anims_on = true;
inline CheatMode cheat_mode = CheatMode::off;
inline bool skip_matches = false; ///< the main menu opens only late in the season

inline constexpr int usual_shot_range = 6;

inline int check_modifier = 0;            ///< added to the match engine's rolls
inline int shot_range = usual_shot_range; ///< in rows of the pitch grid

inline std::uint32_t machine_speed = 0; ///< passes of a busy loop in one timer tick
