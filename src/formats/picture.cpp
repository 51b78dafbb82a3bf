/*
 * Finds chunks by their tags and unpacks what they hold. Search() is the base of the lookups:
 * chunk_data() steps over the header of the chunk it finds, and picture header, body and palette
 * are read from there. BodyReader does the unpacking and keeps an unfinished run between calls.
 * DecompLbm() joins the two and checks the size before it writes a pixel.
 */
#include "formats/picture.h"

#include <algorithm>

namespace formats {
namespace {

constexpr std::size_t chunk_header_size = 8;
constexpr std::size_t planes_offset = 8;
constexpr std::size_t compression_offset = 10;

Bytes chunk_data(Bytes start, std::string_view tag) {
    const Bytes chunk = Search(start, tag);
    // The data runs on to the end of the file, as the chunk's length is not looked at.
    return chunk.size() < chunk_header_size ? Bytes{} : chunk.subspan(chunk_header_size);
}

int big_endian_word(Bytes bytes) { return bytes[0] << 8 | bytes[1]; }

} // namespace

bool BodyReader::start_run() {
    if (rest.size() < 2) return false;
    const auto control = static_cast<std::int8_t>(rest[0]);
    // A control byte of 2 announces three bytes to copy; one of -2 (0xFE) repeats the next byte
    // three times.
    if (control >= 0) {
        left_in_run = control + 1;
        repeated.reset();
        rest = rest.subspan(1);
    } else {
        left_in_run = 1 - control;
        repeated = rest[1];
        rest = rest.subspan(2);
    }
    return true;
}

bool BodyReader::read(std::span<std::uint8_t> destination) {
    while (!destination.empty()) {
        // An unpacked body starts as one run of its full length; when that is used up, nothing is
        // left for start_run() and the read fails.
        if (left_in_run == 0 && !start_run()) return false;
        const std::size_t count = std::min(left_in_run, destination.size());
        if (repeated) {
            std::ranges::fill(destination.first(count), *repeated);
        } else {
            if (rest.size() < count) return false;
            std::copy_n(rest.begin(), count, destination.begin());
            rest = rest.subspan(count);
        }
        left_in_run -= count;
        destination = destination.subspan(count);
    }
    return true;
}

Bytes Search(Bytes start, std::string_view tag) {
    return {std::search(start.begin(), start.end(), tag.begin(), tag.end()), start.end()};
}

bool Decomp(Bytes source, std::span<std::uint8_t> destination) { return BodyReader(source, true).read(destination); }

std::optional<std::size_t> DecompLbm(Bytes file, std::span<std::uint8_t> destination) {
    const auto header = read_picture_header(file);
    if (!header) return std::nullopt;
    const std::size_t count = header->pixel_count();
    const Bytes body = find_body(file);
    if (count > max_picture_pixels || count > destination.size() || body.empty()) return std::nullopt;
    if (!Decomp(body, destination.first(count))) return std::nullopt;
    return count;
}

std::optional<PictureHeader> read_picture_header(Bytes file) {
    const Bytes data = chunk_data(file, "BMHD");
    // The compression byte lies furthest back of the fields used, so this one check covers them
    // all.
    if (data.size() <= compression_offset) return std::nullopt;
    return PictureHeader{.width = big_endian_word(data),
                         .height = big_endian_word(data.subspan(2)),
                         .planes = data[planes_offset],
                         .packed = data[compression_offset] != 0};
}

// A BODY that comes before the BMHD is not found.
Bytes find_body(Bytes file) { return chunk_data(chunk_data(file, "BMHD"), "BODY"); }

std::optional<Palette> read_palette(Bytes file) {
    const Bytes data = chunk_data(file, "CMAP");
    Palette palette{};
    if (data.size() < palette.size()) return std::nullopt;
    // Eight-bit levels come down to six bits: 255 gives 63.
    std::ranges::transform(data.first(palette.size()), palette.begin(), [](std::uint8_t level) { return level >> 2; });
    return palette;
}

} // namespace formats
