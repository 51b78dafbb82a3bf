#pragma once

#include <array>
#include <cstdint>

#include "world/records.h"

/// One shade of a kit, in the palette's 6-bit values.
struct KitShade {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

/// From the lightest shade to the darkest.
using Kit = std::array<KitShade, 4>;

/// A club's home and away kit bytes index this table.
inline constexpr std::array<Kit, kit_count> kit_colour{{
    {{{63, 0, 0}, {49, 0, 0}, {35, 0, 0}, {22, 0, 0}}},         // red
    {{{63, 63, 0}, {49, 49, 0}, {49, 49, 0}, {49, 49, 0}}},     // yellow
    {{{44, 0, 33}, {44, 0, 33}, {33, 0, 20}, {20, 0, 16}}},     // claret
    {{{0, 63, 0}, {0, 49, 0}, {0, 35, 0}, {0, 22, 0}}},         // green
    {{{12, 43, 56}, {6, 33, 44}, {1, 24, 33}, {0, 16, 22}}},    // blue
    {{{32, 63, 63}, {26, 53, 63}, {21, 44, 53}, {20, 36, 42}}}, // sky blue
    {{{63, 63, 63}, {49, 49, 49}, {49, 49, 49}, {40, 40, 40}}}, // white
    {{{63, 5, 5}, {49, 5, 5}, {35, 5, 5}, {22, 5, 5}}},         // scarlet
    {{{10, 10, 10}, {7, 7, 7}, {5, 5, 5}, {0, 0, 0}}},          // black
    {{{42, 0, 42}, {40, 0, 40}, {35, 0, 35}, {20, 0, 20}}},     // purple
    {{{51, 24, 0}, {47, 20, 0}, {40, 15, 0}, {35, 10, 0}}},     // orange
}};
