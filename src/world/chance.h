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
        return drawn();
    }

    /// 0 to n - 1, and 0 if n is 0.
    constexpr int chance(int n) { return scaled(next(), n); }

    /// The chance(n) that lies so many draws ahead, without drawing anything.
    template <int later = 0>
    [[nodiscard]] constexpr int peek(int n) const {
        return scaled(after<later + 1>().drawn(), n);
    }

    /// The generator as it will be after so many draws. It is found in one step, so that the draws that follow need
    /// not wait on those before them.
    template <int draws>
    [[nodiscard]] constexpr RandomGenerator after() const;

    bool operator==(const RandomGenerator&) const = default;

    std::uint64_t state = 0;

private:
    /// The draw that brought the generator to its state.
    [[nodiscard]] constexpr int drawn() const { return static_cast<int>(state >> (64 - bits)); }

    static constexpr int scaled(int draw, int n) { return static_cast<int>(std::int64_t{draw} * n / range); }

    /// So many draws in one: the state times `times`, plus `plus`.
    struct Jump {
        std::uint64_t times = 1, plus = 0;
    };

    static constexpr Jump jump_of(int draws) {
        Jump jump;
        for (int draw = 0; draw < draws; ++draw) jump = {jump.times * multiplier, jump.plus * multiplier + increment};
        return jump;
    }
};

template <int draws>
constexpr RandomGenerator RandomGenerator::after() const {
    constexpr Jump jump = jump_of(draws);
    return {state * jump.times + jump.plus};
}

/// The source of all the game's luck. A copy of it foretells the draws to come.
inline RandomGenerator random_generator;

void seed_chance(std::uint64_t seed);

/// 0 to n - 1, and 0 if n is 0.
inline int chance(int n) { return random_generator.chance(n); }

/// The sum of n draws of 0 to 9.
int tensided_dice(int n);
