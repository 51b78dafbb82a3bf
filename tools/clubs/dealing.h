#pragma once

// The team files and the fixture template draw their lots from the game's own generator, so one source gives the same
// bytes on every machine.

#include <utility>
#include <vector>

#include "world/chance.h"

namespace tools {

template <typename Item>
void shuffle(std::vector<Item>& items, RandomGenerator& lots) {
    for (int left = static_cast<int>(items.size()); left > 1; --left) {
        std::swap(items[left - 1], items[lots.chance(left)]);
    }
}

} // namespace tools
