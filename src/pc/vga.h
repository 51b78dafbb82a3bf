#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pc {

inline constexpr int text_mode = 0x03;
inline constexpr int graphics_mode = 0x13;
inline constexpr int screen_width = 320;
inline constexpr int screen_height = 200;
inline constexpr int screen_size = screen_width * screen_height;
inline constexpr int dac_entries = 256;

inline std::array<std::uint8_t, 0x10000> vga_memory{};

/// Clears the screen and the console. A mode that the adapter lacks changes nothing.
void set_video_mode(int mode);
int get_video_mode();

/// Red, green and blue, 0 to 63, for each entry from the first on.
void set_dac_block(int first, std::span<const std::uint8_t> colours);
const std::array<std::uint8_t, 3 * dac_entries>& dac();

/// Waits for the next start of the vertical retrace; there are 70 in a second.
void wait_retrace();
/// Whether the retrace that was last waited for still lasts.
bool in_retrace();

/// Something that is in video memory only while the monitor reads it, and so can never be saved or painted over.
struct Sprite {
    void (*put)() = nullptr;
    void (*take)() = nullptr;
};
void set_sprite(Sprite sprite);

} // namespace pc
