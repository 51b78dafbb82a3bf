#pragma once

#include "launcher/qrvlib/system.h"

// A scrolling map of equal tiles.
namespace qrv {

/// What a map file starts with. Its cells follow.
struct MapHeader {
    std::uint16_t width = 0; ///< in tiles
    std::uint16_t height = 0;
    std::uint16_t tiles = 0;
    std::uint16_t tile_width = 0; ///< in pixels
    std::uint16_t tile_height = 0;
    std::array<char, 80> tile_file{};
};
static_assert(sizeof(MapHeader) == 90);

struct TileMap : MapHeader {
    Buffer tile_blocks;              ///< image blocks, back to back
    std::vector<std::int16_t> cells; ///< tile numbers, row by row
};

/// A map or tile file that is missing or damaged is fatal, and so is a cell that names no tile.
void load_map(std::string_view name, TileMap& map);
void free_map(TileMap& map);

/// Covers the screen with the map from its pixel (x, y) on. What lies outside the map is left as it is.
void show_map(int x, int y, Buffer destination, const TileMap& map);
void region_show_map(int x, int y, Buffer destination, const TileMap& map);

} // namespace qrv
