#pragma once

#include <cstddef>
#include <span>

/// -1, 0 or 1 as a is less than, equal to or greater than b.
constexpr int three_way(int a, int b) { return (a > b) - (a < b); }

/// Sorts by a comparison that is negative where its first argument goes first; equal items keep their order. It
/// allocates nothing, and is quick on what it is meant for: short lists that are nearly in order already.
template <typename Item, typename Compare>
void insertion_sort(std::span<Item> items, Compare compare) {
    for (std::size_t next = 1; next < items.size(); ++next) {
        const Item item = items[next];
        std::size_t place = next;
        for (; place > 0 && compare(item, items[place - 1]) < 0; --place) items[place] = items[place - 1];
        items[place] = item;
    }
}
