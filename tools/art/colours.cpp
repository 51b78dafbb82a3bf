#include "art/colours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace tools {
namespace {

// A wrong hue shows more than a wrong shade: this keeps a shadow on wood within the wood's own ramp.
constexpr double hue_weight = 1.7;
// What a pair's graininess costs against its error. It keeps speckles out and leaves solid bands between the dithers.
constexpr double shade_grain_cost = 0.2;
constexpr double hue_grain_cost = 0.7;

constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

double linear(int level) {
    const double value = level / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

} // namespace

std::string to_hex(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour & 0xffffff);
    return text;
}

Rgb parse_hex(const Place& place, std::string_view word) {
    Rgb colour = 0;
    const char* end = word.data() + word.size();
    if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, colour, 16).ptr != end) {
        place.fail('"' + std::string(word) + "\" is not a colour like #80c040");
    }
    return colour;
}

Colours parse_palette(const Source& source) {
    std::vector<Rgb> found;
    for (const Line& line : source.lines()) {
        if (line.text[0] < '0' || line.text[0] > '9') continue;
        const std::vector<std::string> words = split(line.text);
        if (words.size() < 3) line.fail("a colour has three levels");
        found.push_back(line.number(words[0], 0, 255) << 16 | line.number(words[1], 0, 255) << 8 |
                        line.number(words[2], 0, 255));
    }
    Colours colours{};
    if (found.size() != colours.size()) source.start().fail("a palette has 256 colours");
    std::ranges::copy(found, colours.begin());
    return colours;
}

Colours distinct_colours(const Colours& palette, const Entries& reserved) {
    Colours distinct = palette;
    std::set<Rgb> taken(palette.begin(), palette.end());
    std::set<Rgb> given;
    for (std::size_t entry = 0; entry < palette.size(); ++entry) {
        if (!reserved[entry] && given.insert(palette[entry]).second) continue;
        // Odd in red and off in blue: no blend towards black or white passes through such a colour.
        for (Rgb nudge = 0x010002; !taken.insert(distinct[entry] = palette[entry] ^ nudge).second;) ++nudge;
    }
    return distinct;
}

ColourMatcher::ColourMatcher(const Colours& palette, const Entries& reserved) {
    for (std::size_t entry = 0; entry < palette.size(); ++entry) {
        if (!reserved[entry]) candidates.push_back({static_cast<std::uint8_t>(entry), to_lab(palette[entry])});
    }
}

std::uint8_t ColourMatcher::dithered(Rgb colour, int x, int y) {
    const Match& found = match(colour);
    // The lower entry always takes the same cells, so that the pattern runs on unbroken where the two change roles.
    const double threshold = (bayer[y % 4][x % 4] + 0.5) / 16;
    const bool partner = found.partner_share > (found.partner > found.nearest ? threshold : 1 - threshold);
    return partner ? found.partner : found.nearest;
}

ColourMatcher::Lab ColourMatcher::to_lab(Rgb colour) {
    const double red = linear(level(colour, 0));
    const double green = linear(level(colour, 1));
    const double blue = linear(level(colour, 2));
    // A little stray light, as on any monitor, keeps the darkest colours from lying far apart.
    const auto response = [](double light) { return std::cbrt(light + 0.004); };
    const double l = response(0.4122214708 * red + 0.5363325363 * green + 0.0514459929 * blue);
    const double m = response(0.2119034982 * red + 0.6806995451 * green + 0.1073969566 * blue);
    const double s = response(0.0883024619 * red + 0.2817188376 * green + 0.6299787005 * blue);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            (1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s) * hue_weight,
            (0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s) * hue_weight};
}

const ColourMatcher::Match& ColourMatcher::match(Rgb colour) {
    const auto [known, is_new] = matches.try_emplace(colour);
    Match& best = known->second;
    if (!is_new) return best;

    const Lab target = to_lab(colour);
    const Candidate& closest = *std::ranges::min_element(candidates, {}, [&](const Candidate& candidate) {
        const Lab miss = target - candidate.colour;
        return miss.dot(miss);
    });
    best = {closest.entry, closest.entry, 0};

    const Lab miss = target - closest.colour;
    double best_gain = 0;
    for (const Candidate& other : candidates) {
        const Lab step = other.colour - closest.colour;
        const double length = step.dot(step);
        if (length == 0) continue;
        const double share = miss.dot(step) / length;
        const double shade = step.l * step.l;
        const double grain = shade_grain_cost * shade + hue_grain_cost * (length - shade);
        const double gain = share * (length * share - grain * (1 - share));
        if (share > 0 && gain > best_gain) {
            best_gain = gain;
            best = {closest.entry, other.entry, share};
        }
    }
    return best;
}

} // namespace tools
