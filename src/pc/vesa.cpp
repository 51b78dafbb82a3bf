/*
 * Models a card with 512 KB of memory, of which programs see one 64 KB window at a time.
 * card_memory holds the whole picture and vga_memory the part now being drawn in, so
 * select_vesa_bank and vesa_picture write the window back before they read. set_vesa_mode must
 * come before banks are selected, as it gives card_memory its size. The describe functions fill
 * packed records from the same mode table that find_vesa_mode searches.
 */
#include "pc/vesa.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "pc/dos_memory.h"
#include "pc/equipment.h"
#include "pc/vga.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr std::array<VesaMode, 2> modes{{{0x101, 640, 480}, {0x103, 800, 600}}};

constexpr std::size_t kilobyte = 1024;
constexpr std::size_t card_memory_size = 512 * kilobyte;

// The offset comes first, as in a real-mode far pointer, and packing keeps the records free of
// padding that would shift later fields.
struct [[gnu::packed]] FarPointer {
    std::uint16_t offset;
    std::uint16_t segment;
};

struct [[gnu::packed]] ControllerInfo {
    std::array<char, 4> signature{'V', 'E', 'S', 'A'};
    std::uint16_t version = 0x0102;
    FarPointer maker{0, 0};
    std::uint32_t capabilities = 0;
    FarPointer mode_list{0, 0};
    // 524,288 / 65,536 gives 8 units.
    std::uint16_t memory_in_64k = card_memory_size / vga_memory.size();
};

struct [[gnu::packed]] ModeInfo {
    std::uint16_t attributes = 0x1b; // supported, described in full, in colour, graphics
    std::uint8_t window_a = 0x07;    // there, readable, writable
    std::uint8_t window_b = 0;
    std::uint16_t granularity = 0;
    std::uint16_t window_size = vga_memory.size() / kilobyte;
    std::uint16_t window_a_segment = 0xa000;
    std::uint16_t window_b_segment = 0;
    FarPointer window_function{0, 0};
    std::uint16_t bytes_per_row = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

// What the controller's block points to lies below the memory that programs are given.
constexpr FarPointer maker_place{0x00, 0x0c00};
// Starts 32 bytes after the maker's string, which takes 14 with its closing zero, so the two do
// not overlap.
constexpr FarPointer mode_list_place{0x20, 0x0c00};
constexpr auto maker = std::to_array("Fenwarrow VGA");
// 0xffff marks the end of the list for the program that walks it.
constexpr std::array<std::uint16_t, 3> mode_list{modes[0].number, modes[1].number, 0xffff};

// While a part of the card's memory is in the window, vga_memory holds it and this copy is out of date.
std::vector<std::uint8_t> card_memory;
std::size_t window_start = 0;

// The block must be at least as long as the record. Whatever lies behind the record is zeroed, not
// left as the caller had it.
template <typename Record>
void store(std::span<std::uint8_t> block, const Record& record) {
    std::ranges::fill(block, 0);
    std::memcpy(block.data(), &record, sizeof record);
}

template <typename Record>
void store_at(FarPointer place, const Record& record) {
    store(dos_memory(linear_address(place.segment, place.offset), sizeof record), record);
}

std::span<std::uint8_t> window() {
    // Near the end of the memory the window is shorter than 64 KB: one that starts at 508 KB has
    // only 4 KB. card_memory must have its full size here.
    return std::span(card_memory).subspan(window_start, std::min(vga_memory.size(), card_memory_size - window_start));
}

void write_window_back() { std::copy_n(vga_memory.begin(), window().size(), window().begin()); }

} // namespace

bool describe_vesa_controller(std::span<std::uint8_t> block) {
    if (!equipment().vesa || block.size() < vesa_info_size) return false;
    store_at(maker_place, maker);
    store_at(mode_list_place, mode_list);
    store(block, ControllerInfo{.maker = maker_place, .mode_list = mode_list_place});
    return true;
}

bool describe_vesa_mode(int mode, std::span<std::uint8_t> block) {
    const VesaMode* found = find_vesa_mode(mode);
    if (!found || block.size() < vesa_info_size) return false;
    ModeInfo info;
    info.granularity = equipment().vesa_granularity;
    // A pixel takes one byte, so a row has as many bytes as pixels.
    info.bytes_per_row = info.width = found->width;
    info.height = found->height;
    store(block, info);
    return true;
}

bool set_vesa_mode(int mode) {
    if (!find_vesa_mode(mode) || equipment().vesa_mode_change.strikes()) return false;
    // set_video_mode fills vga_memory with zeros too, so the window and the memory behind it agree
    // at bank 0.
    card_memory.assign(card_memory_size, 0);
    window_start = 0;
    set_video_mode(mode);
    // set_video_mode refuses silently when the adapter lacks the mode, so success is read back
    // from the current mode.
    return get_video_mode() == mode;
}

bool select_vesa_bank(int bank) {
    // With a granularity of 4 KB, bank 16 starts at 65,536. A negative bank turns into a huge
    // unsigned offset, which the next test refuses.
    const std::size_t start = bank * equipment().vesa_granularity * kilobyte;
    if (!find_vesa_mode(get_video_mode()) || start >= card_memory.size()) return false;
    // This must happen before window_start changes, or the old window's pixels would land in the
    // new bank.
    write_window_back();
    window_start = start;
    std::ranges::copy(window(), vga_memory.begin());
    return true;
}

const VesaMode* find_vesa_mode(int mode) {
    const auto* found = std::ranges::find(modes, mode, &VesaMode::number);
    return equipment().vesa && found != modes.end() ? found : nullptr;
}

std::vector<std::uint8_t> vesa_picture(const VesaMode& mode) {
    // set_video_mode can also enter these modes without set_vesa_mode, and the write-back needs
    // the memory at full size.
    card_memory.resize(card_memory_size);
    write_window_back();
    // The larger picture takes 800 * 600 = 480,000 bytes, which fits in the 524,288.
    return {card_memory.begin(), card_memory.begin() + mode.width * mode.height};
}

void restart_vesa() {
    card_memory.clear();
    window_start = 0;
}

} // namespace pc
