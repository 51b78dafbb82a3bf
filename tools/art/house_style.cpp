/*
 * Loads the shared palette and fonts from the assets directory, each on its first request, and
 * keeps them in local statics, so that later calls return a reference to the same object without
 * reading again.
 */
#include "art/house_style.h"

#include "art/font_sheet.h"

namespace tools {

const Colours& house_palette() {
    static const Colours palette = parse_palette(read_source(ASSETS_DIR "/palette.gpl"));
    return palette;
}

const formats::ImageBlock& house_big_font() {
    static const formats::ImageBlock font = draw_font(read_source(ASSETS_DIR "/fonts/big.txt"));
    return font;
}

const formats::ImageBlock& house_prop_font() {
    static const formats::ImageBlock font = draw_font(read_source(ASSETS_DIR "/fonts/proportional.txt"));
    return font;
}

std::string shared_piece_path(const std::string& name) { return ASSETS_DIR "/art/shared/" + name; }

} // namespace tools
