#pragma once

#include <array>
#include <bitset>
#include <unordered_map>

#include "common/source.h"
#include "formats/picture.h"

namespace tools {

/// 0xRRGGBB
using Rgb = std::uint32_t;
using Colours = std::array<Rgb, formats::palette_colours>;
using Entries = std::bitset<formats::palette_colours>;

/// Channel 0 is red, 1 green and 2 blue.
constexpr int level(Rgb colour, int channel) { return colour >> (16 - 8 * channel) & 0xff; }

/// "#rrggbb"
std::string to_hex(Rgb colour);
Rgb parse_hex(const Place& place, std::string_view word);

/// Reads a GIMP palette of 256 colours.
Colours parse_palette(const Source& source);

/// For each entry a colour next to its own that no other entry has, so that a rendering tells the entries apart.
/// A reserved entry never gets its very own colour, which a drawing might hit upon by chance.
Colours distinct_colours(const Colours& palette, const Entries& reserved);

/// Finds the entries that look most like a colour.
class ColourMatcher {
public:
    ColourMatcher(const Colours& palette, const Entries& reserved);

    std::uint8_t nearest(Rgb colour) { return match(colour).nearest; }

    /// One of the two entries whose mixture is most like the colour, by a 4 x 4 ordered dither.
    std::uint8_t dithered(Rgb colour, int x, int y);

private:
    /// A colour in Oklab, where distance is how different two colours look.
    struct Lab {
        double l, a, b;

        Lab operator-(const Lab& other) const { return {l - other.l, a - other.a, b - other.b}; }
        double dot(const Lab& other) const { return l * other.l + a * other.a + b * other.b; }
    };

    struct Candidate {
        std::uint8_t entry;
        Lab colour;
    };

    struct Match {
        std::uint8_t nearest = 0;
        std::uint8_t partner = 0;
        double partner_share = 0;
    };

    static Lab to_lab(Rgb colour);
    const Match& match(Rgb colour);

    std::vector<Candidate> candidates;
    std::unordered_map<Rgb, Match> matches;
};

} // namespace tools
