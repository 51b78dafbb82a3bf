/*
 * Loads a tile map and draws the part of it that a screen-sized window covers. Loading checks the
 * header, then brings in the tile file that it names, and then reads the cells, each of which is
 * tested against the tiles. Drawing relies on those checks: it divides by the tile size and looks
 * up cells without testing them again.
 */
#include "launcher/qrvlib/map.h"

#include <algorithm>

#include "launcher/qrvlib/xbasic.h"

namespace qrv {
namespace {

constexpr std::string_view module_name = "map";

std::size_t block_size(const MapHeader& map) { return formats::block_header_size + map.tile_width * map.tile_height; }
std::size_t cell_count(const MapHeader& map) { return std::size_t{map.width} * map.height; }

// Tile sides must be above zero, as show_map() divides by them, and within what an image block can
// hold. The tile file's name needs its terminating zero, because load_tiles() reads it as a C
// string.
bool is_sound(const MapHeader& map, std::size_t file_length) {
    return std::min(map.tile_width, map.tile_height) > 0 &&
           std::max(map.tile_width, map.tile_height) <= formats::max_block_side &&
           std::ranges::count(map.tile_file, '\0') > 0 &&
           file_length >= sizeof map + cell_count(map) * sizeof(std::int16_t);
}

// Empty if there is no such tile.
Bytes tile_block(const TileMap& map, int tile) {
    return tile >= 0 && tile < map.tiles ? map.tile_blocks.subspan(tile * block_size(map), block_size(map)) : Bytes{};
}

void load_tiles(TileMap& map) {
    const std::string_view name = map.tile_file.data();
    pc::File stream = open_file(name, OpenMode::read);
    const std::size_t size = map.tiles * block_size(map);
    if (stream.length() < size) exit_damaged(name);
    map.tile_blocks = jmalloc(size, module_name, __LINE__);
    read_whole(map.tile_blocks, stream, name);
    for (int tile = 0; tile < map.tiles; ++tile) {
        // The first two bytes of a block are its own width and height. They must agree with the
        // map, whose size sets where each block starts.
        const Bytes block = tile_block(map, tile);
        if (block[0] != map.tile_width || block[1] != map.tile_height) exit_damaged(name);
    }
}

} // namespace

void load_map(std::string_view name, TileMap& map) {
    pc::File stream = open_file(name, OpenMode::read);
    MapHeader header;
    if (!stream.read_record(header) || !is_sound(header, stream.length())) exit_damaged(name);
    // This overwrites tile_blocks without releasing it, so a map that is already loaded goes
    // through free_map() first.
    map = {header, {}, std::vector<std::int16_t>(cell_count(header))};
    // Tiles come before cells, since the test of a cell looks its block up.
    load_tiles(map);
    for (std::int16_t& cell : map.cells) {
        if (!stream.read_record(cell) || tile_block(map, cell).empty()) exit_damaged(name);
    }
}

void free_map(TileMap& map) {
    jfree(map.tile_blocks.data());
    // With no cells left, a later show_map() returns at once.
    map = {};
}

void show_map(int x, int y, Buffer destination, const TileMap& map) {
    if (map.cells.empty()) return;
    // Rows and columns are limited to those in view. With x 20, tiles 16 wide and a screen of 320,
    // columns 1 to 21 are drawn, the first at -4, so tiles at the edges may lie partly outside.
    const int last_row = std::min((y + screen_height - 1) / map.tile_height, map.height - 1);
    const int last_column = std::min((x + screen_width - 1) / map.tile_width, map.width - 1);
    for (int row = std::max(y / map.tile_height, 0); row <= last_row; ++row) {
        for (int column = std::max(x / map.tile_width, 0); column <= last_column; ++column) {
            maskto_put_image(destination, column * map.tile_width - x, row * map.tile_height - y,
                             tile_block(map, map.cells[std::size_t{map.width} * row + column]), no_colour);
        }
    }
}

void region_show_map(int x, int y, Buffer destination, const TileMap& map) { show_map(x, y, destination, map); }

} // namespace qrv
