/*
 * Drives SVGA modes through the VESA BIOS, with the screen seen through a window that is moved
 * from bank to bank. A caller gets the info blocks and the virtual screen, sets a mode, draws into
 * the virtual screen and copies it out with svga_double_buffer(). Everything written to the card
 * passes through write_row(), which clips it and selects banks. The pointer is drawn into the
 * virtual screen, so it shows after the next copy.
 */
#include "launcher/qrvlib/svga.h"

#include <algorithm>
#include <cstring>

#include "launcher/qrvlib/mouse.h"
#include "pc/vesa.h"

namespace qrv {
namespace {

constexpr std::string_view module_name = "svga";
constexpr std::string_view vesa_signature = "VESA";
constexpr int oem_string_offset = 6;
constexpr int mode_list_offset = 14;
constexpr int granularity_offset = 4;
constexpr int mode_is_supported = 1;
constexpr int pointer_scale = 2;

// The BIOS finds the block through ES:DI, and success is judged by AX alone.
bool call_vbe(Registers registers, const DosBuffer& block = {}) {
    registers.di = offset_of(block.address);
    rmi_int(pc::video_interrupt, registers, registers, {.es = segment_of(block.address)});
    return registers.ax == pc::vbe_succeeded;
}

// Low byte first: 0x34 followed by 0x12 gives 0x1234.
std::uint16_t word_at(Bytes block, int offset) { return block[offset] | block[offset + 1] << 8; }

// Replaces a real-mode pointer, offset first and then segment, by a linear address in the same
// four bytes. C000:0123 becomes 0xC0123. Doing it twice would garble it, so the block has to be
// filled afresh before each conversion.
void make_pointer_linear(Buffer block, int offset) {
    const std::uint32_t address = pc::linear_address(word_at(block, offset + 2), word_at(block, offset));
    std::memcpy(&block[offset], &address, sizeof address);
}

// Cuts the row to the screen, and splits it where it crosses into another bank.
void write_row(int x, int y, Bytes row) {
    const int left = std::max(x, 0);
    // A row of 20 pixels at x -5 keeps 15: left is 0, and the first 5 are skipped below.
    const int count = std::min<int>(x + row.size(), screen_width) - left;
    if (!svga_flag || count <= 0 || y < 0 || y >= screen_height) return;
    row = row.subspan(left - x, count);
    // On a screen 640 wide with banks of 65536 bytes, row 102 starts at 65280, so 256 pixels go to
    // the end of bank 0 and 384 to the start of bank 1.
    for (std::uint32_t offset = y * screen_width + left; !row.empty();) {
        const std::uint32_t in_bank = offset % svga_bank_granularity;
        const Bytes piece = row.first(std::min<std::size_t>(row.size(), svga_bank_granularity - in_bank));
        select_svga_bank(offset / svga_bank_granularity);
        std::ranges::copy(piece, pc::vga_memory.begin() + in_bank);
        offset += piece.size();
        row = row.subspan(piece.size());
    }
}

void write_picture(int x, int y, Bytes pixels, int width, int height) {
    // Rows that the data does not fill are left out: 1000 bytes at a width of 320 make 3 rows.
    const formats::ImageView picture{width, std::min<int>(height, pixels.size() / width), pixels};
    for (int row = 0; row < picture.height; ++row) write_row(x, y + row, picture.row(row));
}

// A bank number is a byte, so a card whose window moves in steps too small for the whole screen cannot be driven.
bool banks_fit(std::uint32_t granularity) {
    // At 800 by 600 the last offset is 479999, so steps of 4096 need banks up to 117. The top bank
    // must stay below no_bank, which marks that none is selected.
    const std::uint32_t last_offset = screen_width * screen_height - 1;
    return granularity > 0 && last_offset / granularity < no_bank;
}

void set_screen_size(int width, int height) {
    screen_width = width;
    screen_height = height;
}

} // namespace

// The BIOS runs in real mode and can fill just memory that a segment and an offset can reach,
// hence DOS buffers.
void get_vesa_info_storage() {
    vgainfoblock = alloc_dos_buffer(pc::vesa_info_size, "vib");
    modeinfoblock = alloc_dos_buffer(pc::vesa_info_size, "mib");
}

bool getvesainfo() {
    const Buffer block = vgainfoblock.bytes();
    if (block.empty() || !call_vbe({.ax = pc::vbe_controller_info}, vgainfoblock)) return false;
    if (!std::ranges::equal(block.first(vesa_signature.size()), vesa_signature)) return false;
    make_pointer_linear(block, oem_string_offset);
    make_pointer_linear(block, mode_list_offset);
    return true;
}

bool getmodeinfo(int mode) {
    const Bytes block = modeinfoblock.bytes();
    return !block.empty() &&
           call_vbe({.ax = pc::vbe_mode_info, .cx = static_cast<std::uint16_t>(mode)}, modeinfoblock) &&
           (word_at(block, 0) & mode_is_supported);
}

bool super_vga_mode(int mode) {
    // Going from one SVGA mode to another keeps the mode that was there before the first.
    if (!svga_flag) initial_mode = pc::get_video_mode();
    // The size must be set before banks_fit(), which works from it. Any other mode keeps the
    // present size.
    if (mode == mode_640_by_480) set_screen_size(640, 480);
    if (mode == mode_800_by_600) set_screen_size(800, 600);
    if (!getmodeinfo(mode)) exit_error("Unable to set svga mode!\n");
    svga_bank_granularity = word_at(modeinfoblock.bytes(), granularity_offset) * 1024;
    if (!banks_fit(svga_bank_granularity)) exit_error("Unable to set svga mode!\n");
    if (!call_vbe({.ax = pc::vbe_set_mode, .bx = static_cast<std::uint16_t>(mode)})) return false;
    current_bank = no_bank; // setting a mode moves the window
    // get_virt_screen_mem() must have been called by now, or gfx_out is left empty.
    gfx_out = virt_screen;
    svga_flag = true;
    return true;
}

void restore_initial_mode() {
    pc::set_video_mode(initial_mode);
    // From here on write_row() draws nothing.
    svga_flag = false;
    set_screen_size(pc::screen_width, pc::screen_height);
    gfx_out = screen;
}

Buffer get_virt_screen_mem(std::size_t size) { return virt_screen = jmalloc(size, module_name, __LINE__); }

void select_svga_bank(int bank) {
    // Rows mostly stay within one bank, so this saves a BIOS call for nearly all of them. Code
    // that moves the window by other means must set current_bank to no_bank.
    if (bank == current_bank) return;
    call_vbe({.ax = pc::vbe_set_window, .dx = static_cast<std::uint16_t>(bank)});
    current_bank = bank;
}

void plot_pixel_svga(int x, int y, int colour) { write_row(x, y, std::array{static_cast<std::uint8_t>(colour)}); }

void show_mcga_screen(int x, int y, Bytes picture) {
    write_picture(x, y, picture, pc::screen_width, pc::screen_height);
}

// The virtual screen is taken to be as wide as the screen, without gaps between rows.
void svga_double_buffer() { write_picture(0, 0, virt_screen, screen_width, screen_height); }

// The mouse keeps its low-resolution coordinates, which are doubled here: mx 100 is drawn at
// column 200.
void svga_update_mouse() { update_mouse_in(virt_screen, pointer_scale); }
void svga_draw_mouse() { draw_mouse_in(virt_screen, pointer_scale); }
void svga_erase_mouse() { erase_mouse_in(virt_screen, pointer_scale); }

} // namespace qrv
