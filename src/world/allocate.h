#pragma once

#include <new>
#include <vector>

/// Makes the block hold `count` zeroed records. False if there is no memory for them.
template <typename Record>
[[nodiscard]] bool allocate(std::vector<Record>& block, int count) {
    try {
        block.assign(count, Record{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

template <typename Record>
void release(std::vector<Record>& block) {
    block = std::vector<Record>();
}
