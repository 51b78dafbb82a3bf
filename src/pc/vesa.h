#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The super-VGA modes 101h (640 x 480) and 103h (800 x 600). In them vga_memory is a window on the card's memory,
// which a bank number moves in steps of the granularity.
namespace pc {

inline constexpr std::size_t vesa_info_size = 256;

/// Both fill an information block. False without a VBE, for an unknown mode, or if the block is too short.
bool describe_vesa_controller(std::span<std::uint8_t> block);
bool describe_vesa_mode(int mode, std::span<std::uint8_t> block);

/// Clears the picture and selects bank 0. Setting any ordinary mode leaves it again.
bool set_vesa_mode(int mode);
bool select_vesa_bank(int bank);

struct VesaMode {
    int number = 0;
    int width = 0;
    int height = 0;
};

/// Null if the number is not that of a super-VGA mode.
const VesaMode* find_vesa_mode(int mode);

/// The card's memory as the monitor reads it in that mode.
std::vector<std::uint8_t> vesa_picture(const VesaMode& mode);

} // namespace pc
