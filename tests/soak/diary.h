#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "world/records.h"

/// What a career must have seen before it counts as played.
enum class Deed { bought, sold, built, borrowed, repaid, hired, fired, sacked, saved, resumed };
inline constexpr std::array deed_names{"bought", "sold",  "built",  "borrowed", "repaid",
                                       "hired",  "fired", "sacked", "saved",    "resumed"};

/// Saving ends the game, so a career takes several sittings, each a process of its own. This is all that they share,
/// the saved games apart.
struct Diary {
    int seed = 0;
    int sitting = 0;    ///< from 1
    int saved_slot = 0; ///< of the latest save; 0 before the first
    bool finished = false;
    bool saw_game_over = false;

    std::array<int, deed_names.size()> deeds{};
    int weeks_checked = 0;
    int saves_checked = 0;
    int board_sales = 0;
    int turns_without_players = 0;
    int seasons_outside_league = 0;
    long steady_inputs = 0;
    long random_inputs = 0;
    std::size_t heap_growth = 0; ///< the most within one sitting, in bytes

    int& times(Deed deed) { return deeds[index_of(deed)]; }
};

/// The diary of the career in hand. It must be asked for once before the first sitting's process is made.
Diary& diary();

/// Says what went wrong and where, leaves the screen in fault.png and ends the sitting.
[[noreturn]] void fault(std::string_view what);

void expect(bool holds, std::string_view otherwise);
