/*
 * Changes files at random for the fuzz readers, from single awkward bytes up to whole repainted
 * pictures. `damage` and `scramble` know nothing of the format, while `mutate_picture` aims at a
 * picture's header, palette or body, or else falls back on `damage`. The draws come from the
 * shared `luck`, so its seed decides the change.
 */
#include "fuzz/mutation.h"

#include <algorithm>
#include <array>

#include "formats/picture.h"

namespace {

constexpr int chunk_header_size = 8;
constexpr int picture_header_size = 20;
constexpr int longest_run = 128;

int any_index(std::size_t size) {
    // Two draws are joined into one number, since a single one stays below `range` and could not
    // reach the far end of a large file. The size must not be 0, as it is the divisor.
    return static_cast<int>((std::size_t{RandomGenerator::range} * luck.next() + luck.next()) % size);
}

std::span<std::uint8_t> chunk_of(File& file, std::string_view tag, std::size_t most) {
    const auto rest = std::span(file).last(formats::Search(file, tag).size());
    return rest.first(std::min(most, rest.size()));
}

void resize_picture(File& file) {
    constexpr std::array sides{0,   1,   2,   3,   15,  16,  17,  23,  24,     25,     199,
                               200, 201, 254, 255, 256, 319, 320, 321, 32'000, 64'000, 65'535};
    const auto header = chunk_of(file, "BMHD", chunk_header_size + 2 * sizeof(std::uint16_t));
    // Skips the chunk's tag and length; width and height follow as 16-bit numbers, high byte
    // first.
    for (std::size_t at = chunk_header_size; at + 1 < header.size(); at += 2) {
        const int side = sides[luck.chance(std::ssize(sides))];
        header[at] = side >> 8;
        header[at + 1] = side;
    }
}

// A whole screen of runs, from nearly blank to solid: the sprites that are cut from it range over all sizes.
void repaint(File& file) {
    file.resize(file.size() - formats::find_body(file).size());
    const int blank_odds = between(1, 200);
    for (int pixels = 0; pixels < formats::max_picture_pixels;) {
        const int run = between(2, longest_run);
        // In this run-length code a byte n above 128 repeats the next byte 257 - n times: a run of
        // 128 is stored as 129.
        file.push_back(1 - run);
        file.push_back(luck.chance(blank_odds) == 0 ? awkward_byte() : 0);
        pixels += run;
    }
}

} // namespace

std::uint8_t awkward_byte() {
    constexpr std::array<std::uint8_t, 8> edges{0, 0, 1, 2, 127, 128, 254, 255};
    if (one_in(2)) return any_of(edges);
    return luck.chance(one_in(2) ? 32 : 256);
}

void scramble(std::span<std::uint8_t> bytes) {
    if (bytes.empty()) return;
    const auto rest = bytes.subspan(any_index(bytes.size()));
    const auto run = rest.first(std::min<std::size_t>(rest.size(), one_in(4) ? between(1, 64) : between(1, 4)));
    if (one_in(2)) {
        std::ranges::fill(run, awkward_byte());
    } else {
        std::ranges::generate(run, awkward_byte);
    }
}

void damage(File& file) {
    if (!one_in(3)) return scramble(file);
    // For an empty file this can come to -2, hence the `max` below.
    const int length = one_in(2) ? std::ssize(file) + between(-2, 2) : any_index(2 * file.size() + 2);
    file.resize(std::max(length, 0), awkward_byte());
}

void mutate_picture(File& file) {
    switch (luck.chance(6)) {
    case 0:
        return scramble(chunk_of(file, "BMHD", chunk_header_size + picture_header_size));
    case 1:
        return scramble(chunk_of(file, one_in(2) ? "CMAP" : "BODY", 2 * chunk_header_size));
    case 2:
        return resize_picture(file);
    case 3:
        return repaint(file);
    // Takes 4 and 5, a third of the draws.
    default:
        return damage(file);
    }
}
