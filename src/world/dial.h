#pragma once

#include <limits>

#include "world/money.h"

/// One click on an arrow.
enum class Nudge { down, up };

/// How a pair of arrows moves a figure: down while it is above the floor, up while it is below the ceiling. The last
/// step may pass either.
struct Dial {
    Money step;
    Money floor;
    Money ceiling = std::numeric_limits<Money>::max();

    constexpr Money nudged(Money figure, Nudge nudge) const {
        if (nudge == Nudge::up) return figure < ceiling ? figure + step : figure;
        return figure > floor ? figure - step : figure;
    }
};
