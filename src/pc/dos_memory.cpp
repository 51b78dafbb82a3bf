#include "pc/dos_memory.h"

#include <algorithm>
#include <array>

#include "pc/equipment.h"

namespace pc {
namespace {

constexpr int end_segment = 0xa000;
constexpr int selector_step = 8;

std::array<std::uint8_t, linear_address(end_segment, 0)> memory;

// What lies below the first block belongs to DOS and the BIOS.
int free_segment = 0x1000;
int last_selector = flat_data_selector;

} // namespace

std::optional<DosBlock> allocate_dos_memory(int paragraphs) {
    if (equipment().dos_allocation.strikes() || paragraphs <= 0 || paragraphs > end_segment - free_segment) {
        return std::nullopt;
    }
    last_selector += selector_step;
    const DosBlock block{static_cast<std::uint16_t>(last_selector), static_cast<std::uint16_t>(free_segment)};
    free_segment += paragraphs;
    return block;
}

std::span<std::uint8_t> dos_memory(std::uint32_t address, std::size_t size) {
    const auto rest = std::span(memory).subspan(std::min<std::size_t>(address, memory.size()));
    return rest.first(std::min(size, rest.size()));
}

} // namespace pc
