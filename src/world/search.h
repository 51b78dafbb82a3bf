#pragma once

#include <array>
#include <vector>

#include "world/dial.h"
#include "world/money.h"
#include "world/records.h"

// The transfer market's search through the players of every club.

/// Both ends count. A minimum above the maximum lets nobody through.
struct SearchRange {
    Money min = 0;
    Money max = 99;

    bool contains(Money value) const { return min <= value && value <= max; }
};

/// As a position limit, after the four positions.
inline constexpr int any_position = position_count;

struct TransferSearchLimits {
    SearchRange age{16, 45};
    int position = any_position;
    Money max_price = 3'000'000; ///< of a player's true worth, which may be less than his club asks
    std::array<SearchRange, skill_count> skills{};
};

/// The slots of the players who pass the limits, in order: `count` at most, after leaving out the first `skip`.
std::vector<int> find_players(const TransferSearchLimits& limits, bool listed_only, int skip, int count);

inline constexpr Dial range_dial{.step = 10, .floor = 10, .ceiling = 89};

/// Goes down to 0, and stays within eight digits.
inline constexpr Dial max_price_dial{.step = 100'000, .floor = 99'999, .ceiling = 99'900'000};
