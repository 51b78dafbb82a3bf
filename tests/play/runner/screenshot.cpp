/*
 * Finds text on a screenshot without knowing its colours. The text is set in one of two fonts as a
 * list of inks, groups of pixels that must share a colour, and that pattern is tried at one
 * position after another until it fits. The screenshot holds one 32-bit value for each pixel, so
 * colours are compared as plain numbers.
 */
#include "screenshot.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

#include "formats/font.h"
#include "support/paths.h"

namespace {

struct Pixel {
    int x;
    int y;
};

// Pixels of a text that must all show one colour, and pixels beside them that must not.
struct Ink {
    std::vector<Pixel> same;
    std::vector<Pixel> other;
};

struct Lettering {
    int width = 0;
    int height = 0;
    std::vector<Ink> inks;
};

formats::ImageBlock load_font(const std::string& name) {
    return formats::read_font_rows(cd_file("common/" + name)).value();
}

template <typename Visit>
void for_each_pixel(std::string_view text, const formats::ImageBlock& font, formats::GlyphCell cell_of(char),
                    Lettering& lettering, Visit visit) {
    for (const char character : text) {
        const formats::GlyphCell cell = cell_of(character);
        // The width so far is the left edge of the current cell, and grows after it. After a glyph
        // 5 wide, the next one's pixels start at x 5.
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x) visit(Pixel{lettering.width + x, y}, font.at(cell.x + x, cell.y + y));
        lettering.width += cell.width;
        lettering.height = cell.height;
    }
}

// Each row has an ink of its own, which its paper does not show.
Lettering small_lettering(std::string_view text) {
    static const formats::ImageBlock font = load_font("PROPFONT.DAT");
    Lettering lettering{.inks = std::vector<Ink>(formats::prop_glyph_height)};
    for_each_pixel(text, font, formats::prop_cell, lettering, [&](Pixel pixel, int colour) {
        Ink& row = lettering.inks[pixel.y];
        (colour == formats::prop_font_paper ? row.other : row.same).push_back(pixel);
    });
    return lettering;
}

// Each of the font's colours is an ink, and the commonest two differ: a plain patch is no text.
Lettering big_lettering(std::string_view text) {
    static const formats::ImageBlock font = load_font("BIGFONT.DAT");
    Lettering lettering{.inks = std::vector<Ink>(256)};
    for_each_pixel(text, font, formats::big_cell, lettering, [&](Pixel pixel, int colour) {
        if (colour != formats::font_paper) lettering.inks[colour].same.push_back(pixel);
    });
    // After sorting, the commonest ink is first and gets the second one's pixels as those it must
    // differ from. With a single ink the second is empty, and nothing is left to differ.
    std::ranges::sort(lettering.inks, std::greater{}, [](const Ink& ink) { return ink.same.size(); });
    lettering.inks[0].other = lettering.inks[1].same;
    return lettering;
}

bool shows(const Screenshot& screenshot, Spot corner, const Ink& ink) {
    const auto colour_of = [&](Pixel pixel) {
        return screenshot.colours[(corner.y + pixel.y) * screenshot.width + corner.x + pixel.x];
    };
    // The colour is read off the screen at the ink's first pixel, which is why an ink without
    // pixels must not get here.
    const auto is_ink = [&, colour = colour_of(ink.same.front())](Pixel pixel) { return colour_of(pixel) == colour; };
    // One pixel that must differ is tried first, which turns down a plain patch at little cost.
    return (ink.other.empty() || !is_ink(ink.other.front())) && std::ranges::all_of(ink.same, is_ink) &&
           std::ranges::none_of(ink.other, is_ink);
}

std::optional<Spot> find_lettering(const Screenshot& screenshot, Lettering lettering) {
    std::erase_if(lettering.inks, [](const Ink& ink) { return ink.same.empty(); });
    // Goes row by row from the top, so the topmost match wins, then the leftmost. A text 10 by 5
    // found at (20, 30) gives (25, 32).
    for (int y = 0; y + lettering.height <= screenshot.height; ++y)
        for (int x = 0; x + lettering.width <= screenshot.width; ++x)
            if (std::ranges::all_of(lettering.inks, [&](const Ink& ink) { return shows(screenshot, {x, y}, ink); }))
                return Spot{x + lettering.width / 2, y + lettering.height / 2};
    return std::nullopt;
}

} // namespace

Screenshot read_screenshot(const std::filesystem::path& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, png.c_str())) throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    Screenshot screenshot{static_cast<int>(image.width), static_cast<int>(image.height),
                          std::vector<std::uint32_t>(image.width * image.height)};
    // A row stride of 0 means rows without gaps, as the indexing in shows expects.
    if (!png_image_finish_read(&image, nullptr, screenshot.colours.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return screenshot;
}

std::optional<Spot> find_text(const Screenshot& screenshot, std::string_view text) {
    // A blank text has no ink left to test, and would match in the top left corner.
    if (text.find_first_not_of(' ') == std::string_view::npos) throw std::runtime_error("no text to look for");
    if (const auto spot = find_lettering(screenshot, small_lettering(text))) return spot;
    return find_lettering(screenshot, big_lettering(text));
}
