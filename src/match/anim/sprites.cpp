/*
 * Cuts the match's sprites out of picture sheets and packs them into one store. Each sheet is
 * loaded onto the screen and its cells are read back from there, so a sheet must be cut before the
 * next one replaces it. The pitch goes through the same screen and is saved to its bank first.
 * Images are numbered in the order of cutting, and the first number of each group is kept for
 * finding them again.
 */
#include "match/anim/sprites.h"

#include <algorithm>

#include "language/format_text.h"
#include "language/language.h"
#include "match/anim/colours.h"
#include "match/anim/drawing.h"
#include "match/anim/scene.h"
#include "pc/console.h"
#include "pc/program.h"
#include "platform/emm.h"
#include "platform/failure.h"
#include "platform/graph.h"

namespace {

constexpr int colour_planes = 5;
constexpr int figure_size = 32;

// Cells of one size, side by side in rows.
struct CellGrid {
    SheetCell first;
    int columns = 1;
    int rows = 1;
};

constexpr CellGrid player_cells{{0, 0, figure_size, figure_size}, 8, 4};
constexpr CellGrid ball_cells{{0, 129, 16, 16}, 8};
constexpr CellGrid shadow_cell{{0, 160, figure_size, figure_size}};
constexpr CellGrid keeper_standing_cells{{0, 0, figure_size, figure_size}, 5};
constexpr CellGrid keeper_left_cells{{0, figure_size, figure_size, figure_size}, 4};
constexpr CellGrid keeper_right_cells{{0, 2 * figure_size, figure_size, figure_size}, 4};
constexpr CellGrid goal_frame_cell{{0, 138, 64, 11}};

struct Store {
    std::span<std::uint8_t> room;
    int next_image = 0;
    bool overflowed = false;
};

// Returns the number of the first image.
int cut(const CellGrid& grid, Store& store) {
    const int first_image = store.next_image;
    // Cells run left to right and then down: in the player grid of 8 columns, i = 9 gives x 32 and
    // y 32.
    for (int i = 0; i < grid.columns * grid.rows; ++i) {
        SheetCell cell = grid.first;
        cell.x += i % grid.columns * cell.width;
        cell.y += i / grid.columns * cell.height;
        const auto size = MqCreateImage(cell, store.next_image++, store.room);
        store.room = store.room.subspan(size.value_or(0));
        // An image that does not fit uses up a number but no room, so the numbering stays intact
        // and load_sprites reports the failure at its end.
        if (!size) store.overflowed = true;
    }
    return first_image;
}

// Only the low five bits count, so colour 32 is as blank as colour 0.
bool is_blank_row(SheetCell cell, int row) {
    for (int column = 0; column < cell.width; ++column)
        if (get_pixel(cell.x + column, cell.y + row) % (1 << colour_planes) != 0) return false;
    return true;
}

// Of a blank cell the first row is left.
SheetCell trimmed(SheetCell cell) {
    while (cell.height > 1 && is_blank_row(cell, cell.height - 1)) --cell.height;
    // The top edge moves down by one for each row taken off, which keeps the bottom edge where it
    // was.
    for (; cell.height > 1 && is_blank_row(cell, 0); ++cell.y) --cell.height;
    return cell;
}

bool load_onto_screen(std::string_view name) { return load_lbmbody_and_cmap(frontscreen, screen_palette, name); }

bool load_pitch() {
    emm_map_four(screen_bank);
    if (!load_onto_screen("PITCH.LBM")) return false;
    save_screen(pitch_bank);
    keep_pitch_palette(pitch_bank);
    keep_pitch_palette(screen_bank);
    return true;
}

bool allocate_store() {
    if (!pc::can_allocate(sprite_store_size)) {
        old_video_mode();
        pc::print_line(tr("NO MEMORY FOR ANIM GRAPHICS !"));
        report_failure(format_text(tr("CORELEFT = %lu"), pc::farcoreleft()));
        return false;
    }
    // The blocks in MQ_glist point into this vector, so it must not be resized while they are in
    // use.
    MQ_gmem.assign(sprite_store_size, 0);
    return true;
}

bool load_sprites() {
    // The grids make 87 images, with the attackers at 0 to 31 and the defenders at 55 to 86.
    // Further cells must keep the total within most_images.
    Store store{MQ_gmem};
    if (!load_onto_screen("TEAMA.LBM")) return false;
    MQ_type_offsets[type_plain_attacker] = MQ_type_offsets[type_attacker] = cut(player_cells, store);
    MQ_type_offsets[type_ball] = cut(ball_cells, store);
    MQ_type_offsets[type_shadow] = cut(shadow_cell, store);

    if (!load_onto_screen("GOALIE.LBM")) return false;
    MQ_goalie_stand_frame = cut(keeper_standing_cells, store);
    MQ_goalie_dive_left = cut(keeper_left_cells, store);
    MQ_goalie_dive_right = cut(keeper_right_cells, store);
    MQ_type_offsets[goal_frame_type] = cut(goal_frame_cell, store);

    if (!load_onto_screen("TEAMB.LBM")) return false;
    MQ_type_offsets[type_defender] = cut(player_cells, store);
    return !store.overflowed;
}

} // namespace

formats::ImageView sprite_image(int image) {
    const formats::Bytes block = MQ_glist[image];
    return {block[0], block[1], block.subspan(formats::block_header_size)};
}

bool MqLoadAnimGraphics() {
    black_palette();
    if (!load_pitch() || !allocate_store() || !load_sprites()) return false;
    MqCLS();
    MqSavePalette();
    return true;
}

std::optional<std::size_t> MqCreateImage(SheetCell cell, int image, std::span<std::uint8_t> room) {
    // For now the image gets all the room that is left. MqGetImage takes its length as the limit
    // and then shortens it to the block.
    MQ_glist[image] = room;
    return MqGetImage(cell, image);
}

std::optional<std::size_t> MqGetImage(SheetCell cell, int image) {
    const auto [left, top, width, height] = trimmed(cell);
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    const std::size_t size = get_image_size(left, top, right, bottom);
    std::span<std::uint8_t>& block = MQ_glist[image];
    if (size > block.size()) return std::nullopt;

    block = block.first(size);
    // Width and height get one byte each, so a cell may measure at most 255 either way.
    block[0] = width;
    block[1] = height;
    std::ranges::copy(get_image(left, top, right, bottom).pixels, block.begin() + formats::block_header_size);
    // The offsets centre the image on the sprite's position: one 32 wide starts 16 to the left.
    // The height is the trimmed one, so a figure of 21 rows starts 10 above.
    MQ_xo[image] = -width / 2;
    MQ_yo[image] = -height / 2;
    return size;
}

std::vector<std::uint8_t> MqGetImageAmiga(SheetCell cell) {
    // Rounded up to whole words: 16 pixels take 2 bytes, and 17 take 4.
    const int row_bytes = (cell.width + 15) / 16 * 2;
    std::vector<std::uint8_t> planes(colour_planes * cell.height * row_bytes);
    for (int plane = 0; plane < colour_planes; ++plane) {
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                const int bit = get_pixel(cell.x + x, cell.y + y) >> plane & 1;
                // The leftmost pixel goes into the highest bit, so x = 9 sets bit 6 of the row's
                // second byte. The planes start as zeros, so setting bits is enough.
                planes[(plane * cell.height + y) * row_bytes + x / 8] |= bit << (7 - x % 8);
            }
        }
    }
    return planes;
}
