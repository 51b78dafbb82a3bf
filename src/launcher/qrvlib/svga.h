#pragma once

#include "launcher/qrvlib/system.h"

// Super-VGA modes. The ordinary routines draw on a virtual screen, which is copied to the card bank by bank.
//
// The order of use: get_vesa_info_storage(), getvesainfo(), get_virt_screen_mem(), super_vga_mode(), then drawing and
// svga_double_buffer(), and restore_initial_mode() at the end.
namespace qrv {

inline constexpr int mode_640_by_480 = 0x101;
inline constexpr int mode_800_by_600 = 0x103;
inline constexpr std::uint8_t no_bank = 0xff;

inline DosBuffer vgainfoblock;
inline DosBuffer modeinfoblock;

inline std::uint8_t initial_mode = 0;
/// In bytes.
inline std::uint32_t svga_bank_granularity = 0;
inline std::uint8_t current_bank = no_bank;
inline bool svga_flag = false;
inline Buffer virt_screen;

void get_vesa_info_storage();

/// False without a VBE. The block's pointers to the maker's name and to the modes become linear addresses.
bool getvesainfo();
/// Returns whether the card can show the mode.
bool getmodeinfo(int mode);

/// A mode that the card cannot show is fatal, and so is one that needs more banks than a byte can number. False if the
/// BIOS refuses it all the same.
bool super_vga_mode(int mode);
/// Also makes the screen, at 320 x 200, gfx_out again.
void restore_initial_mode();

/// The size is the mode's width times its height.
Buffer get_virt_screen_mem(std::size_t size);

void select_svga_bank(int bank);

/// These three write to the card itself. The picture is 320 x 200.
void plot_pixel_svga(int x, int y, int colour);
void show_mcga_screen(int x, int y, Bytes picture);
void svga_double_buffer();

/// The pointer on the virtual screen, at twice the mouse's coordinates.
void svga_update_mouse();
void svga_draw_mouse();
void svga_erase_mouse();

} // namespace qrv
