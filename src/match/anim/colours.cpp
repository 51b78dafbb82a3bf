/*
 * Moves palettes between memory, the space behind a picture in a bank, and the display.
 * MqSetPalette writes the whole palette first and the two kits after it, since the other order
 * would wipe the kits out.
 */
#include "match/anim/colours.h"

#include "match/engine/handover.h"
#include "platform/emm.h"
#include "platform/screen.h"
#include "world/kits.h"

namespace {

constexpr int first_kit_entry = 16;

// The span looks into the mapped window, so it is good only until another bank is mapped.
std::span<std::uint8_t> palette_in_bank(int bank) {
    emm_map_four(bank);
    return page_frame().subspan(screen_size);
}

} // namespace

void MqSavePalette() { MQ_screen_palette = screen_palette; }

void MqGetPalette() { screen_palette = MQ_screen_palette; }

void keep_pitch_palette(int bank) { jmemcpy(palette_in_bank(bank), screen_palette, screen_palette.size()); }

void MqSetPalette(bool with_kits) {
    Palette palette{};
    jmemcpy(palette, palette_in_bank(screen_bank), palette.size());
    Slow_SetPalette_VGA256(palette);
    if (with_kits) MqSetTeamColours(MQ_teamb, MQ_teama);
}

void MqSetTeamColours(int attacking_kit, int defending_kit) {
    MqSetKitColour(0, attacking_kit);
    MqSetKitColour(1, defending_kit);
}

// The sheets have a kit's shades darkest first.
void MqSetKitColour(int side, int kit) {
    const Kit& shades = kit_colour[kit];
    // Starts one past the side's block and counts down, so the first shade gets the highest entry.
    // With eight shades, side 0 would fill 23 down to 16 and side 1 31 down to 24.
    int entry = first_kit_entry + (side + 1) * static_cast<int>(shades.size());
    for (const KitShade& shade : shades) MqSetColour(--entry, shade.red, shade.green, shade.blue);
}

void MqSetColour(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    pc::set_dac_block(index, std::array{red, green, blue});
}
