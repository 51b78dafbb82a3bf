/*
 * Holds DOS memory as one array and hands out blocks of it, noting only where each starts and how
 * long it is. Selectors are merely counted upwards, while the segment identifies a block when it
 * is freed.
 */
#include "pc/dos_memory.h"

#include <algorithm>
#include <array>
#include <map>

#include "pc/equipment.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr int end_segment = 0xa000;
constexpr int selector_step = 8;

std::array<std::uint8_t, linear_address(end_segment, 0)> memory;

// What lies below the first block belongs to DOS and the BIOS.
constexpr int first_free_segment = 0x1000;

std::map<int, int> paragraphs_by_segment;
int last_selector = flat_data_selector;

} // namespace

std::optional<DosBlock> allocate_dos_memory(int paragraphs) {
    int segment = first_free_segment;
    // The map is sorted by segment, so this finds the first gap that is large enough. Failing
    // that, segment ends up just behind the last block.
    for (const auto& [taken, size] : paragraphs_by_segment) {
        if (taken - segment >= paragraphs) break;
        segment = taken + size;
    }
    // The fault is asked first, so that refused requests count as operations too.
    if (equipment().dos_allocation.strikes() || paragraphs <= 0 || paragraphs > end_segment - segment) {
        return std::nullopt;
    }
    paragraphs_by_segment[segment] = paragraphs;
    last_selector += selector_step;
    return DosBlock{static_cast<std::uint16_t>(last_selector), static_cast<std::uint16_t>(segment)};
}

void free_dos_memory(DosBlock block) { paragraphs_by_segment.erase(block.segment); }

std::span<std::uint8_t> dos_memory(std::uint32_t address, std::size_t size) {
    // An address past the end gives an empty span.
    const auto rest = std::span(memory).subspan(std::min<std::size_t>(address, memory.size()));
    return rest.first(std::min(size, rest.size()));
}

void restart_dos_memory() {
    memory = {};
    paragraphs_by_segment.clear();
    last_selector = flat_data_selector;
}

} // namespace pc
