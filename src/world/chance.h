#pragma once

#include <cstdint>

/// A linear congruential generator that gives away only its best bits. One seed gives one game on every machine.
struct RandomGenerator {
    static constexpr int bits = 15;
    static constexpr int range = 1 << bits;
    static constexpr std::uint64_t multiplier = 6364136223846793005U;
    static constexpr std::uint64_t increment = 1442695040888963407U;

    /// 0 to 32767.
    constexpr int next() {
        state = state * multiplier + increment;
        return static_cast<int>(state >> (64 - bits));
    }

    /// 0 to n - 1, and 0 if n is 0.
    constexpr int chance(int n) { return static_cast<int>(std::int64_t{next()} * n / range); }

    bool operator==(const RandomGenerator&) const = default;

    std::uint64_t state = 0;
};

/// The source of all the game's luck. A copy of it foretells the draws to come.
inline RandomGenerator random_generator;

void seed_chance(std::uint64_t seed);

/// 0 to n - 1, and 0 if n is 0.
inline int chance(int n) { return random_generator.chance(n); }

/// The sum of n draws of 0 to 9.
int tensided_dice(int n);
