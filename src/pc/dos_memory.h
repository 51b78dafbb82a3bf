#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The memory below 640 KB, in which a buffer must lie if the BIOS or DOS is to read it.
namespace pc {

inline constexpr int paragraph_size = 16;

/// Through this selector a program reaches DOS memory by its linear address.
inline constexpr std::uint16_t flat_data_selector = 0x0170;

struct DosBlock {
    std::uint16_t selector = 0;
    std::uint16_t segment = 0;
};

constexpr std::uint32_t linear_address(std::uint16_t segment, std::uint16_t offset) {
    return segment * paragraph_size + offset;
}

/// Nothing if there is no room.
std::optional<DosBlock> allocate_dos_memory(int paragraphs);
void free_dos_memory(DosBlock block);

/// So many bytes from a linear address on; fewer if DOS memory ends first.
std::span<std::uint8_t> dos_memory(std::uint32_t address, std::size_t size);

} // namespace pc
