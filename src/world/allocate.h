#pragma once

#include <vector>

#include "pc/program.h"

/// Makes the block hold `count` zeroed records. False if there is no memory for them.
template <typename Record>
[[nodiscard]] bool allocate(std::vector<Record>& block, int count) {
    if (!pc::can_allocate(count * sizeof(Record))) return false;
    block.assign(count, Record{});
    return true;
}

template <typename Record>
void release(std::vector<Record>& block) {
    block = std::vector<Record>();
}
