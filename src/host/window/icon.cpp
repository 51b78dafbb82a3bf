/*
 * Builds the window's icon from a drawing in characters: each mark becomes a colour, and each
 * colour a square of pixels.
 */
#include "host/window/icon.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace host {
namespace {

constexpr int icon_side = 16;
// Both coordinates are divided by this, so column 1 of the drawing fills the pixels 4 to 7 of a
// row.
constexpr int enlargement = 4;

// clang-format off
constexpr std::array<std::string_view, icon_side> drawing{
    " ....,,,,....,, ",
    ".....######..,,,",
    "...##oo##oo##,,,",
    "..#ooooooooo-#,,",
    "..#oooo##ooo-#,,",
    ".##ooo####oo-##,",
    ".###o######o###,",
    ".##oo######o-##,",
    ".#oooo####oo--#,",
    ".#oooooooooo--#,",
    ".#ooooooooo---#,",
    "..#o##oooo##-#,,",
    "..####----####,,",
    "...###----###,,,",
    ".....######..,,,",
    " ...,,,,....,,, ",
};
// clang-format on

std::uint32_t colour_of(char mark) {
    switch (mark) {
    case '.':
        return 0xff3c9440;
    case ',':
        return 0xff2e7c34;
    case '#':
        return 0xff1c1c24;
    case 'o':
        return 0xfff8f8f0;
    case '-':
        return 0xffb8bcc4;
    default:
        // An alpha of zero: the blanks in the drawing's corners are transparent.
        return 0;
    }
}

} // namespace

void set_icon(SDL_Window* window) {
    constexpr int side = icon_side * enlargement;
    std::array<std::uint32_t, side * side> pixels{};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) pixels[y * side + x] = colour_of(drawing[y / enlargement][x / enlargement]);
    }
    // The surface borrows the array and does not copy it, so it must be freed before the array
    // goes. A row takes 64 times 4, or 256 bytes.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * sizeof pixels[0],
                                                           SDL_PIXELFORMAT_ARGB8888);
    // SDL makes a copy for the window, so the surface may go at once.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace host
