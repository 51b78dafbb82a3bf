/*
 * Writes the shades of a kit into consecutive palette entries, as red, green and blue bytes.
 */
#include "screens/kit_palette.h"

#include "platform/palette.h"
#include "world/kits.h"

void put_kit_in_palette(int first_entry, int kit) {
    // Three bytes make an entry, so entry 251 starts at byte 753.
    int next = 3 * first_entry;
    for (const KitShade& shade : kit_colour[kit])
        for (const std::uint8_t value : {shade.red, shade.green, shade.blue}) screen_palette[next++] = value;
}
