/*
 * Sets the DAC in step with the vertical retrace. A fade moves a copy of one palette towards
 * another and sends it out frame by frame in blocks of 32 entries, so screen_palette itself is
 * left alone. The black, dim and light functions do change a palette in memory, and then send
 * screen_palette whole.
 */
#include "platform/palette.h"

#include <algorithm>

#include "pc/vga.h"
#include "platform/mouse.h"

namespace {

constexpr int block_entries = 32;
constexpr Palette black{};

void fade(Palette work, const Palette& target, int step) {
    // A step of 0 would never reach the target, and a negative one would give std::clamp a low
    // bound above its high one.
    step = std::max(step, 1);
    do {
        // The last move is cut short to land on the target, so the loop can end on equality: with
        // step 20, 50 fades to black through 30, 10 and 0.
        for (std::size_t i = 0; i < work.size(); ++i) work[i] += std::clamp(target[i] - work[i], -step, step);
        Slow_SetPalette_VGA256(work);
    } while (work != target);
}

} // namespace

void WaitSynchs(int count) {
    for (int i = 0; i < count; ++i) pc::wait_retrace();
}

void SetPalette_VGA256(const Palette& palette) {
    WaitSynchs(1);
    pc::set_dac_block(0, palette);
}

void Slow_SetPalette_VGA256(const Palette& palette) {
    // Without this wait a fast machine would get through a whole fade in one retrace.
    WaitSynchs(1);
    for (int first = 0; first < pc::dac_entries; first += block_entries) {
        set_part_palette(std::span(palette).subspan(3 * first), first);
    }
}

void set_part_palette(formats::Bytes entries, int first) {
    // In a retrace that is already running it writes at once, so several blocks can share one.
    if (!pc::in_retrace()) pc::wait_retrace();
    pc::set_dac_block(first, entries.first(std::min<std::size_t>(3 * block_entries, entries.size())));
}

void fade_up256(const Palette& target, int step) {
    SetPalette_VGA256(black);
    fade(black, target, step);
    forget_presses();
}

void fade_down256(const Palette& palette, int step) { fade(palette, black, step); }

void black_palette() {
    screen_palette = black;
    SetPalette_VGA256(screen_palette);
}

void dim_palette(Palette& palette) {
    for (std::uint8_t& value : palette) value >>= 1;
    SetPalette_VGA256(screen_palette);
}

void light_palette(Palette& palette) {
    // The bit that halving dropped does not come back: 63 dims to 31 and lights to 62.
    for (std::uint8_t& value : palette) value <<= 1;
    SetPalette_VGA256(screen_palette);
}
