#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "formats/image_block.h"

// Pictures and brushes are chunky IFF files. Their chunks are found by tag, not by walking the lengths.
namespace formats {

inline constexpr int palette_colours = 256;
inline constexpr int max_picture_pixels = 64000;
/// The launcher's file buffer; the game could take a little more.
inline constexpr int max_picture_file_size = 64000;
inline constexpr int max_brush_width = max_block_side - 1;

/// Red, green and blue of each entry, 0 to 63.
using Palette = std::array<std::uint8_t, 3 * palette_colours>;

struct PictureHeader {
    int width = 0;
    int height = 0;
    int planes = 0;
    bool packed = false;

    std::size_t pixel_count() const { return static_cast<std::size_t>(width) * height; }
    /// A brush's rows are stored with an even length.
    int brush_width() const { return width + width % 2; }
};

/// Hands out the pixels of a body piece by piece; a run may reach from one piece into the next.
class BodyReader {
public:
    BodyReader(Bytes body, bool packed) : rest(body), left_in_run(packed ? 0 : body.size()) {}

    /// Fills the whole destination. False if the body ends first.
    bool read(std::span<std::uint8_t> destination);

private:
    bool start_run();

    Bytes rest;
    std::size_t left_in_run;
    std::optional<std::uint8_t> repeated;
};

/// The bytes from the first occurrence of the tag on; none if it does not occur.
Bytes Search(Bytes start, std::string_view tag);

/// Unpacks ByteRun1 until the destination is full, cutting the last run to fit. False if the source ends first.
bool Decomp(Bytes source, std::span<std::uint8_t> destination);

/// Unpacks a picture to the front of the destination, whatever its header says about packing, and returns the count
/// of pixels. Nothing if it lacks a chunk, is cut short or does not fit; the destination may then be part written.
std::optional<std::size_t> DecompLbm(Bytes file, std::span<std::uint8_t> destination);

std::optional<PictureHeader> read_picture_header(Bytes file);

/// From the first byte of the body's data to the end of the file; empty if there is no body.
Bytes find_body(Bytes file);

std::optional<Palette> read_palette(Bytes file);

} // namespace formats
