#pragma once

#include <iterator>

#include "world/chance.h"

/// The players' own dice. They never draw from the game's.
inline RandomGenerator luck;

inline bool one_in(int odds) { return luck.chance(odds) == 0; }

inline int between(int lowest, int highest) { return lowest + luck.chance(highest - lowest + 1); }

const auto& any_of(const auto& choices) { return choices[luck.chance(std::ssize(choices))]; }
