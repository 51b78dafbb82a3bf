#pragma once

#include <array>
#include <vector>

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

/// How far an arrow moves a limit, and between which values it still does.
struct LimitStep {
    Money size;
    Money highest_raised;
    Money lowest_lowered;

    Money raised(Money limit) const { return limit <= highest_raised ? limit + size : limit; }
    Money lowered(Money limit) const { return limit >= lowest_lowered ? limit - size : limit; }
};

inline constexpr LimitStep range_step{10, 88, 11};
inline constexpr LimitStep price_step{100'000, 99'899'999, 100'000}; ///< stays within eight digits
