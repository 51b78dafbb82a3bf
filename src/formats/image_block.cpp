/*
 * Reads one block by its two size bytes and moves the caller's bytes past it, so that repeated
 * calls walk through a row of blocks.
 */
#include "formats/image_block.h"

#include <algorithm>

namespace formats {

std::optional<ImageBlock> read_image_block(Bytes& bytes) {
    if (bytes.size() < block_header_size) return std::nullopt;
    ImageBlock block(bytes[0], bytes[1]);
    const Bytes rest = bytes.subspan(block_header_size);
    // A block of 3 by 2 needs 6 bytes here.
    if (rest.size() < block.pixels.size()) return std::nullopt;
    std::ranges::copy(rest.first(block.pixels.size()), block.pixels.begin());
    bytes = rest.subspan(block.pixels.size());
    return block;
}

} // namespace formats
