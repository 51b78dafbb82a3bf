/*
 * Writes small pictures, brushes, image blocks and tile maps byte by byte, has the library load
 * and draw them, and checks the pixels that come out. One set of tests covers sound files,
 * including how shapes are cut at the edges of screen, sheet and map. The others damage a file in
 * a single respect and expect a fatal message that names it. The damaged pictures are built with
 * the same helpers as the sound ones, so only the damage differs.
 */
#include "launcher/fixture.h"
#include "launcher/qrvlib/lbm.h"
#include "launcher/qrvlib/map.h"

using namespace qrv;

namespace {

class Pictures : public LibraryTest {
protected:
    // Builds a picture from its chunks with the numbers high byte first; push_back keeps the low
    // eight bits, so a width of 320 becomes 1 and 64. The lengths written for BMHD and BODY don't
    // match the bytes that follow, so the loaders have to find the chunks without relying on them.
    static FileBytes iff(int width, int height, bool packed, const FileBytes& body, bool with_palette = true) {
        FileBytes file{'B', 'M', 'H', 'D', 0, 0, 0, 20};
        for (const int byte : {width >> 8, width, height >> 8, height, 0, 0, 0, 0, 8, 0, int{packed}}) {
            file.push_back(byte);
        }
        if (with_palette) {
            file.insert(file.end(), {'C', 'M', 'A', 'P', 0, 0, 3, 0});
            // White in all 256 colours, three bytes each. The card takes six bits per part, so 255
            // must arrive as 63.
            file.insert(file.end(), 768, 255);
        }
        file.insert(file.end(), {'B', 'O', 'D', 'Y', 0, 0, 0, 0});
        file.insert(file.end(), body.begin(), body.end());
        return file;
    }

    // A map of 30 x 20 cells with three plain tiles of 16 x 16, in the colours 1 to 3. Its first cell is given.
    static void write_map(std::int16_t first_cell = 2) {
        pc::File file = pc::create_file("town.map");
        file.write_record(MapHeader{30, 20, 3, 16, 16, {"town.til"}});
        file.write_record(first_cell);
        // The other cells take tiles 1 and 0 in turn, odd cells tile 1. Tile n is plain colour n +
        // 1, so a pixel's colour tells which tile was drawn there.
        for (int cell = 1; cell < 30 * 20; ++cell) file.write_record(static_cast<std::int16_t>(cell % 2));
        FileBytes tiles;
        for (const int colour : {1, 2, 3}) {
            tiles.insert(tiles.end(), {16, 16});
            tiles.insert(tiles.end(), 256, colour);
        }
        write_file("town.til", tiles);
    }
};

TEST_F(Pictures, ShowsARawPictureAndAPackedOne) {
    write_file("raw.lbm", iff(3, 1, false, {200, 7, 8}));
    display_lbm("raw.lbm");
    EXPECT_THAT(screen.first(4), testing::ElementsAre(200, 7, 8, 0));
    EXPECT_EQ(pc::dac().back(), 63);

    // A packed byte above 0x80 repeats the next one, and here 0x80 does so too: it gives 129
    // pixels of colour 5. 0xfe asks for three of colour 6, but a width of 130 leaves room for one.
    write_file("packed.lbm", iff(130, 1, true, {0x80, 5, 0xfe, 6}));
    display_lbm("packed.lbm");
    EXPECT_EQ(std::pair(count_of(5), count_of(6)), std::pair(129, 1));

    // The loader only reports a missing file; display_lbm makes it fatal.
    EXPECT_FALSE(load_lbmbody_and_cmap(screen, screen_palette.bytes(), "none.lbm"));
    EXPECT_EQ(fatal_message([] { display_lbm("none.lbm"); }), "Could not load none.lbm!");
}

TEST_F(Pictures, RoundsABrushUpAndDrawsItStraightFromTheFile) {
    // Unpacks to 1, then five times 2, then 3 and 4. That is eight pixels, as the width of 3 is
    // rounded up to 4, and the block starts with the rounded size.
    write_file("odd.bbm", iff(3, 2, true, {0, 1, 0xfc, 2, 1, 3, 4}));
    formats::PictureHeader header;
    const Buffer block = LoadBbm("odd.bbm", {}, &header);
    EXPECT_THAT(block, testing::ElementsAre(4, 2, 1, 2, 2, 2, 2, 2, 3, 4));
    EXPECT_EQ(std::pair(header.width, header.planes), std::pair(4, 8));
    EXPECT_TRUE(file_buffer.empty());

    // Inside the screen, over the right bottom corner and over the left top one: drawing from the
    // file must be cut just as drawing from the block is.
    for (const auto& place : {std::pair{10, 10}, {317, 199}, {-1, -1}}) {
        EXPECT_EQ(drawn_by([&] { DrawBbm(place.first, place.second, "odd.bbm"); }),
                  drawn_by([&] { maskto_put_image(gfx_out, place.first, place.second, block, no_colour); }));
    }
}

TEST_F(Pictures, ReadsBlocksAndCutsIconsOutOfThem) {
    // A whole block of 6 x 2, then one that promises 2 x 2 pixels and has only one, for the
    // failing load at the end.
    write_file("blocks", {6, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 2, 0});
    pc::File stream = open_file("blocks", OpenMode::read);
    const Buffer sheet = load_image(stream);
    // Icons of 2 x 1 lie three to a row in the sheet, numbered from 0, so icon 4 is the pixels 9
    // and 10. Number 6 is past the last and draws nothing. The part from column 5, row 1 is asked
    // for as 9 x 9 but is cut to the sheet's last pixel, 12. Three pixels are set in all.
    draw_icon(100, 100, 2, 1, sheet, 4);
    draw_icon(0, 0, 2, 1, sheet, 6);
    draw_part_image(318, 0, sheet, 5, 1, 9, 9);
    EXPECT_THAT((std::array{pixel(100, 100), pixel(101, 100), pixel(318, 0)}), testing::ElementsAre(9, 10, 12));
    EXPECT_EQ(count_of(0), 64000 - 3);
    EXPECT_EQ(fatal_message([&] { load_image(stream); }), "Could not load an image!");
}

class DamagedPicture : public Pictures, public testing::WithParamInterface<int> {};

TEST_P(DamagedPicture, IsFatalByName) {
    // Each case takes this file or one like it and spoils one thing: nothing in it, cut in the
    // header, no body, packed or raw pixels that run out, no palette, too tall, a body far too
    // long, a width of 255 that rounds up past a byte, and a brush too large for the room given.
    const FileBytes sound = iff(2, 2, false, {1, 2, 3, 4});
    const auto picture = [] { display_lbm("bad"); };
    const auto brush = [] { LoadBbm("bad"); };
    const std::array<std::pair<FileBytes, void (*)()>, 10> cases{{
        {{}, brush},
        {{sound.begin(), sound.begin() + 14}, picture},
        {{sound.begin(), sound.end() - 12}, brush},
        {iff(2, 2, true, {3, 1, 2}), picture},
        {iff(2, 2, false, {1, 2, 3}), [] { DrawBbm(0, 0, "bad"); }},
        {iff(2, 2, false, {1, 2, 3, 4}, false), picture},
        {iff(320, 201, true, FileBytes(2000, 0x80)), picture},
        {iff(2, 2, false, FileBytes(64000)), picture},
        {iff(255, 1, false, FileBytes(256)), brush},
        {iff(24, 17, false, FileBytes(500)), [] { LoadBbm("bad", mouse_ptr_save); }},
    }};
    write_file("bad", cases[GetParam()].first);
    EXPECT_EQ(fatal_message(cases[GetParam()].second), "Could not load bad!");
}

// The range has to match the number of cases, as the parameter is the index into them.
INSTANTIATE_TEST_SUITE_P(Pictures, DamagedPicture, testing::Range(0, 10));

TEST_F(Pictures, AMapCoversTheScreenAsFarAsItReaches) {
    write_map();
    TileMap map;
    load_map("town.map", map);
    show_map(8, 15, screen, map);
    // The screen's corner shows map pixel 8, 15. Column 7 is still in cell 0, of colour 3, column
    // 8 starts cell 1, and row 1 starts the next row of cells, where cell 30 is even and so of
    // colour 1.
    EXPECT_THAT((std::array{pixel(7, 0), pixel(8, 0), pixel(7, 1), pixel(24, 1)}), testing::ElementsAre(3, 2, 1, 1));
    EXPECT_EQ(count_of(0), 0);

    cls(0);
    // The map is 480 x 320 pixels. From column 400 it has 80 left, and 20 rows above it leave 180
    // of the screen's 200, so only 80 x 180 pixels are drawn.
    region_show_map(400, -20, screen, map);
    EXPECT_EQ(count_of(0), 64000 - 80 * 180);

    free_map(map);
    // Freeing only marks the entry; it stays in the list.
    EXPECT_TRUE(mem_list[mem_count - 1].freed);
}

TEST_F(Pictures, ADamagedMapIsFatalByName) {
    TileMap map;
    const auto load = [&] { load_map("town.map", map); };
    // The map has tiles 0 to 2, so these are the nearest numbers outside on either side.
    for (const int cell : {3, -1}) {
        write_map(cell);
        EXPECT_EQ(fatal_message(load), "Could not load town.map!");
    }
    for (const std::string name : {"town.map", "town.til"}) {
        write_map();
        // A single missing byte at the end is enough, and the message must name the file that is
        // short, not always the map.
        std::filesystem::resize_file(name, std::filesystem::file_size(name) - 1);
        EXPECT_EQ(fatal_message(load), "Could not load " + name + "!");
    }
    // The length is right for three tiles of 16 x 16, but each block gives its size as 17 x 17,
    // which differs from the map's header.
    write_file("town.til", FileBytes(3 * 258, 17));
    EXPECT_EQ(fatal_message(load), "Could not load town.til!");
}

} // namespace
