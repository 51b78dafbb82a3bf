/*
 * Replaces sprites and labels by groups of SVG paths, with one unit square for each painted pixel.
 * Both expansions gather their squares in Paths, which joins those of one paint into one outline,
 * then hang the paths under the element and turn the element itself into a g. The attributes that
 * place the pixels are taken off on the way, because the squares already hold the final
 * coordinates.
 */
#include "art/pixel_elements.h"

#include <algorithm>

#include "art/house_style.h"
#include "formats/font.h"

namespace tools {
namespace {

constexpr int farthest = 9999;
constexpr int big_font_outline = 2;

// One path for each paint; the empty paint is the fill that the group inherits.
class Paths {
public:
    void add(const std::string& paint, int x, int y) {
        // The pixel at 3, 5 becomes "M3 5h1v1h-1z"; the z closes the square along its left edge.
        outlines[paint] += 'M' + std::to_string(x) + " " + std::to_string(y) + "h1v1h-1z";
    }

    void append_to(Element& group) const {
        // The paths come out in the order of their paints, not in the order of adding. That does
        // not change the picture, because the squares of different paints within one Paths do not
        // overlap.
        for (const auto& [paint, outline] : outlines) {
            // Without its own stroke setting, a path would inherit one from the groups above and
            // grow beyond its pixels.
            Element path{Place(group), "path", {{"d", outline}, {"stroke", "none"}}, {}, {}};
            if (!paint.empty()) path.attributes["fill"] = paint;
            group.children.push_back(path);
        }
    }

private:
    std::map<std::string, std::string> outlines;
};

void make_group(Element& element) {
    element.name = 'g';
    element.text.clear();
    // Asks the renderer not to smooth the edges, which could blend neighbouring pixels into
    // colours that the drawing does not use.
    element.attributes["shape-rendering"] = "crispEdges";
}

// A missing attribute counts as 0.
int take_whole(Element& element, const std::string& attribute) {
    return element.number(element.take(attribute, "0"), -farthest, farthest);
}

// A bare number is a palette entry; anything else is an SVG paint.
std::string paint_of(const std::string& ink) {
    // So 14 becomes @14. An empty ink stays empty, and Paths then leaves the fill to the group.
    return !ink.empty() && ink[0] >= '0' && ink[0] <= '9' ? "@" + ink : ink;
}

std::map<char, std::string> parse_key(const Place& place, std::string_view key) {
    std::map<char, std::string> paints;
    for (const std::string& pair : split(key)) {
        // The shortest pair is like w=1. The length is tested first, so that pair[1] exists.
        if (pair.size() < 3 || pair[1] != '=') place.fail("\"" + pair + "\" in a key should read like w=14");
        // A later pair replaces an earlier one for the same character, so a sprite's own key,
        // which comes last, wins over those of its ancestors.
        paints[pair[0]] = paint_of(pair.substr(2));
    }
    return paints;
}

// The pound sign takes two bytes in UTF-8, but set_text looks up a glyph for each single byte, so
// the sign must be replaced before the text is set.
std::string in_game_characters(std::string text) {
    constexpr std::string_view pound = "£";
    for (std::size_t at = 0; (at = text.find(pound)) != std::string::npos;) {
        text.replace(at, pound.size(), 1, formats::pound_sign);
    }
    return text;
}

// How far the text starts to the left of x. A text 21 pixels wide gives 0 for left, 10 for centre
// and 21 for right.
int alignment_shift(const Place& place, const std::string& align, int width) {
    if (align == "left") return 0;
    if (align == "centre") return width / 2;
    if (align != "right") place.fail("align is left, centre or right");
    return width;
}

struct TextPixel {
    int x;
    int y;
    int colour;
};

struct SetText {
    std::vector<TextPixel> pixels;
    int width = 0;
};

// Lays the glyphs side by side from 0, 0, without regard to where the label stands. Pixels in the
// font's paper colour are left out, so that whatever lies behind the label shows between the
// strokes.
SetText set_text(std::string_view text, bool big) {
    const formats::ImageBlock& font = big ? house_big_font() : house_prop_font();
    const int paper = big ? formats::font_paper : formats::prop_font_paper;
    SetText set;
    for (const char character : text) {
        const formats::GlyphCell cell = big ? formats::big_cell(character) : formats::prop_cell(character);
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                const int colour = font.at(cell.x + x, cell.y + y);
                if (colour != paper) set.pixels.push_back({set.width + x, y, colour});
            }
        }
        set.width += cell.width;
    }
    return set;
}

} // namespace

void expand_sprite(Element& sprite, std::string_view key) {
    const std::map<char, std::string> paints = parse_key(sprite, key);
    const std::vector<std::string> rows = split(sprite.text);
    const int left = take_whole(sprite, "x");
    const int top = take_whole(sprite, "y");
    Paths paths;
    for (int y = 0; y < std::ssize(rows); ++y) {
        // Row 0 is taken to stand on the line after the sprite's own, so that a failure names the
        // line of the faulty row.
        const Place place{sprite.file, sprite.line + 1 + y};
        if (rows[y].size() != rows[0].size()) place.fail("the row is not as long as the sprite's first");
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const char character = rows[y][x];
            // A dot leaves the pixel unpainted, even if the key has a paint for it.
            if (character == '.') continue;
            if (!paints.contains(character)) place.fail(std::string("the key has no ") + character);
            paths.add(paints.at(character), left + x, top + y);
        }
    }
    paths.append_to(sprite);
    make_group(sprite);
}

void expand_label(Element& label) {
    const std::string font = label.take("font", "small");
    if (font != "small" && font != "big") label.fail("font is small or big");
    const bool big = font == "big";
    const SetText set = set_text(in_game_characters(label.text), big);
    const int left = take_whole(label, "x") - alignment_shift(label, label.take("align", "left"), set.width);
    const int top = take_whole(label, "y");
    const std::string ink = label.take("ink");
    const std::string shadow = paint_of(label.take("shadow"));
    const int step = take_whole(label, "step");

    // In the big font the outline keeps its own entry, and without an ink so does every other
    // pixel. Elsewhere a step of 0 paints with the ink as it stands, and any other step needs a
    // numbered ink and moves it on row by row: ink 20 with step 2 gives @20, @22 and @24 for the
    // top three rows.
    const auto paint_for = [&](const TextPixel& pixel) {
        if (big && (ink.empty() || pixel.colour == big_font_outline)) return '@' + std::to_string(pixel.colour);
        return step == 0 ? paint_of(ink) : '@' + std::to_string(label.number(ink, 0, 255) + step * pixel.y);
    };
    Paths shadows;
    Paths letters;
    for (const TextPixel& pixel : set.pixels) {
        // The shadow is the whole text again, outline included, one pixel to the right and one
        // down.
        if (!shadow.empty()) shadows.add(shadow, left + pixel.x + 1, top + pixel.y + 1);
        letters.add(paint_for(pixel), left + pixel.x, top + pixel.y);
    }
    // SVG paints in document order, so the shadows must go in before the letters or they would
    // cover them.
    shadows.append_to(label);
    letters.append_to(label);
    make_group(label);
}

} // namespace tools
