#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sections.h"
#include "world/chance.h"

namespace tools {

/// A country's surnames, dealt like a pack of cards: all of them come up before any comes round again.
class SurnamePack {
public:
    explicit SurnamePack(const Section& country);

    /// The next name that a club has not yet `taken`, to which it is added.
    std::string deal(std::set<std::string>& taken, RandomGenerator& lots);

    std::uint8_t nationality() const { return nationality_; }

private:
    Place place_;
    std::uint8_t nationality_;
    std::vector<std::string> names_;
    std::vector<std::string> undealt_;
};

} // namespace tools
