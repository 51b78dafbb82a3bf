#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "language/language.h"
#include "platform/menu.h"
#include "world/records.h"

// The row of buttons under the league tables and the top-twenty lists: the four divisions, then the way out. They are
// the first in their screens' tables.

inline constexpr int exit_tab = league_count;

/// The tabs, with these help texts, followed by a screen's other buttons.
template <typename... Buttons>
constexpr auto with_division_tabs(const std::array<std::string_view, league_count>& help, const Buttons&... others) {
    return std::to_array<button_rec>({{8, 55, 176, 192, help[0]},
                                      {72, 119, 176, 192, help[1]},
                                      {136, 183, 176, 192, help[2]},
                                      {200, 247, 176, 192, help[3]},
                                      {264, 311, 176, 192, translatable("EXIT")},
                                      others...});
}

/// Nothing for any button but the first four.
constexpr std::optional<Division> division_of_tab(int button) {
    if (button >= league_count) return std::nullopt;
    return league_divisions[button];
}

/// How long the tables and the scorers stay after a click on the exit.
inline constexpr int exit_pause_ms = 500;
