#pragma once

#include <array>
#include <cstdint>

inline constexpr int play_off_divisions = 3;
inline constexpr int semi_final_count = 2 * play_off_divisions;
inline constexpr int play_off_pairing_week = 39;
inline constexpr int play_off_final_week = 42;

/// Both legs of a semi-final. Team a is the higher-placed club.
struct SemiFinal {
    std::uint8_t team_a, total_a, team_b, total_b;

    int winner() const { return total_a > total_b ? team_a : team_b; }
};
static_assert(sizeof(SemiFinal) == 4);

/// Saved with the game, and reset for every fresh season.
struct PlayOffs {
    bool semi_finals_set = false;
    bool finals_set = false;
    std::array<SemiFinal, semi_final_count> semi_finals{}; ///< division one's two, then division two's and three's
};
inline PlayOffs play_offs;

/// For after each fixture of the second pass: once, in their week, it sorts the tables and pairs the semi-finals.
void pair_semi_finals_when_due();

/// For before each fixture: once, when the first final comes up, it pairs all three.
void pair_finals_when_due();

/// The winners of the finals of divisions one, two and three, read from the fixture list.
std::array<int, play_off_divisions> play_off_winners();
