#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "formats/bytes.h"

namespace formats {

/// In a file a block is a width byte, a height byte and its pixels. Blocks stand back to back.
inline constexpr int block_header_size = 2;
inline constexpr int max_block_side = 255;

/// The largest block that game and launcher take for a pointer.
inline constexpr int max_pointer_width = 24;
inline constexpr int max_pointer_height = 16;

/// Palette indices, row by row from the top, that belong to someone else.
struct ImageView {
    int width = 0;
    int height = 0;
    Bytes pixels;

    Bytes row(int y) const { return pixels.subspan(y * width, width); }
    std::uint8_t at(int x, int y) const { return pixels[y * width + x]; }
};

/// Palette indices, row by row from the top.
struct ImageBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    ImageBlock() = default;
    ImageBlock(int columns, int rows, std::uint8_t colour = 0)
        : width(columns), height(rows), pixels(columns * rows, colour) {}

    std::span<std::uint8_t> row(int y) { return std::span(pixels).subspan(y * width, width); }
    std::uint8_t& at(int x, int y) { return pixels[y * width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[y * width + x]; }
    operator ImageView() const { return {width, height, pixels}; }
    bool operator==(const ImageBlock&) const = default;
};

/// Takes one block off the front of the bytes. Nothing, and the bytes left as they were, if it is cut short.
std::optional<ImageBlock> read_image_block(Bytes& bytes);

} // namespace formats
