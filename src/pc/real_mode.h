#pragma once

#include <cstdint>

// The few services of the BIOS, of DOS and of the mouse driver that a program calls with registers.
namespace pc {

inline constexpr int video_interrupt = 0x10;
inline constexpr int dos_interrupt = 0x21;
inline constexpr int mouse_interrupt = 0x33;

/// In AX.
enum VideoFunction : std::uint16_t {
    video_set_dac_block = 0x1012,
    vbe_controller_info = 0x4f00,
    vbe_mode_info = 0x4f01,
    vbe_set_mode = 0x4f02,
    vbe_set_window = 0x4f05,
};

/// What a VBE function leaves in AX.
inline constexpr std::uint16_t vbe_succeeded = 0x004f;
inline constexpr std::uint16_t vbe_failed = 0x014f;

/// In AX. One that fails sets the carry flag and leaves a DosError there.
enum DosFunction : std::uint16_t {
    dos_select_disk = 0x0e00,
    dos_make_directory = 0x3900,
    dos_change_directory = 0x3b00,
};

enum DosError : std::uint16_t { dos_invalid_function = 1, dos_path_not_found = 3, dos_access_denied = 5 };

/// In AX.
enum MouseFunction : std::uint16_t {
    mouse_reset = 0,
    mouse_show_cursor = 1,
    mouse_hide_cursor = 2,
    mouse_get_state = 3, ///< every press and every release shows in at least one call, however short it was
    mouse_set_position = 4,
    mouse_limit_x = 7,
    mouse_limit_y = 8,
    mouse_get_motion = 11,
};

inline constexpr std::uint16_t carry_flag = 1;

struct [[gnu::packed]] RealModeCall {
    std::uint32_t edi, esi, ebp, reserved, ebx, edx, ecx, eax;
    std::uint16_t flags, es, ds, fs, gs, ip, cs, sp, ss;
};
static_assert(sizeof(RealModeCall) == 50);

/// The low half of a register, taken as signed.
constexpr int signed_word(std::uint32_t value) { return static_cast<std::int16_t>(value); }

/// A BIOS or mouse function that the machine lacks leaves the registers as they were.
void simulate_interrupt(int interrupt, RealModeCall& call);

} // namespace pc
