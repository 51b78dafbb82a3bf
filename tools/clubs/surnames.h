#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "common/sections.h"
#include "world/chance.h"

namespace tools {

/// A country's surnames, dealt like a pack of cards: all of them come up before any comes round again.
class SurnamePack {
public:
    explicit SurnamePack(const Section& country);

    /// The next name that a club has not yet `taken`, to which it is added.
    std::string deal(std::set<std::string>& taken, RandomGenerator& lots);

    const std::uint8_t nationality;

private:
    Place place;
    std::vector<std::string> names;
    std::vector<std::string> undealt;
};

} // namespace tools
