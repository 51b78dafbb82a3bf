#pragma once

// What the compilers of the team files and of the fixture template share. They draw their lots from the game's own
// generator, so one source gives the same bytes on every machine.

#include <utility>
#include <vector>

#include "source.h"
#include "world/chance.h"

namespace tools {

template <typename Item>
void shuffle(std::vector<Item>& items, RandomGenerator& lots) {
    for (int left = static_cast<int>(items.size()); left > 1; --left) {
        std::swap(items[left - 1], items[lots.chance(left)]);
    }
}

template <typename Record>
void append_record(Output& output, const Record& record) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    output.insert(output.end(), bytes, bytes + sizeof record);
}

} // namespace tools
