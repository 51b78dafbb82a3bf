/*
 * Checks the art compilers on small SVG sources written in the tests, and on one real picture.
 * Most tests wrap a body with svg(), render or compile it, and compare the resulting palette
 * entries or bytes with values worked out by hand. Finished files are read back through the
 * formats library, and the office picture also through the separate program ilbmtoppm. The last
 * test feeds in faulty sources and compares the messages.
 */
#include <set>

#include <gmock/gmock.h>

#include "art/font_sheet.h"
#include "art/house_style.h"
#include "art/pictures.h"
#include "art/render.h"
#include "support/paths.h"

using namespace tools;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Source svg(int width, int height, const std::string& body, const std::string& attributes = "") {
    return {"test.svg", "<svg width='" + std::to_string(width) + "' height='" + std::to_string(height) + "' " +
                            attributes + ">\n" + body + "</svg>"};
}

formats::ImageBlock drawn(const Source& source) { return render(read_drawing(source, Proofs::hidden)); }

// The byte is kept in an int so that a 255 in binary output is not mistaken for EOF. pclose gives
// the command's exit status, which must be 0.
std::string output_of(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// Paints one pixel for each entry, with pixel x asking for entry x. The reserved entries 16 to 23
// are among them, since a reservation only keeps them from being chosen for a colour.
TEST(Art, EveryEntryCanBeAskedForExactly) {
    std::string body = "<reserve entries='16-23'/>";
    for (int entry = 0; entry < 256; ++entry) {
        body += "<rect x='" + std::to_string(entry) + "' width='1' height='1' fill='@" + std::to_string(entry) + "'/>";
    }
    const formats::ImageBlock image = drawn(svg(256, 1, body));
    for (int entry = 0; entry < 256; ++entry) EXPECT_EQ(image.at(entry, 0), entry);
}

// Pixel 0 stays unpainted and shows the see-through entry 0. Black must then find another entry
// than 0, red must land below 247, and the grey must avoid the reserved 16 to 23.
TEST(Art, ReservedAndSeeThroughEntriesAreNeverChosen) {
    const std::string body = "<reserve entries='16-23'/><rect x='1' width='1' height='1' fill='#000'/>"
                             "<rect x='2' width='1' height='1' fill='#f00'/>"
                             "<rect x='3' width='1' height='1' fill='#40444c'/>";
    EXPECT_THAT(drawn(svg(4, 1, body, "see-through='0'")).pixels,
                ElementsAre(0, testing::Ne(0), testing::Lt(247), AnyOf(testing::Lt(16), testing::Gt(23))));
}

// The colour lies between entries 87 and 88. Both stops of each gradient are the same, so a
// mixture of the two entries can come only from dithering: the smooth gradient gives both, the
// banded one and the plain fill a single one.
TEST(Art, OnlyGradientsAreDithered) {
    const auto entries_in = [](const std::string& fill) {
        const auto image = drawn(svg(8, 8,
                                     "<linearGradient id='smooth' stops='#7b4a22 #7b4a22'/>"
                                     "<linearGradient id='bands' class='banded' stops='#7b4a22 #7b4a22'/>"
                                     "<rect width='8' height='8' fill='" +
                                         fill + "'/>"));
        return std::set<int>(image.pixels.begin(), image.pixels.end());
    };
    EXPECT_THAT(entries_in("url(#smooth)"), ElementsAre(87, 88));
    EXPECT_THAT(entries_in("url(#bands)"), ElementsAre(AnyOf(87, 88)));
    EXPECT_THAT(entries_in("#7b4a22"), ElementsAre(AnyOf(87, 88)));
}

TEST(Art, BlocksAreCutInOrderFromSpritesAndTemplates) {
    const std::string body =
        "<block x='2' y='0' width='2' height='2'/><block x='0' y='0' width='2' height='1'/>"
        "<g key='a=251'><sprite x='2' key='b=14'>\na.\nba</sprite></g>"
        "<template id='end' ink='@5'><rect x='{w-1}' width='1' height='1' fill='{ink}'/></template>"
        "<use href='#end' width='2' ink='@9'/><proof><rect width='4' height='2'/></proof>";
    // Each block is its width, its height and its pixels row by row, in the order of the block
    // elements. The first covers the sprite: "a." gives 251 and the see-through 15, "ba" gives 14
    // and 251, with a taken from the group's key and b from the sprite's own. The second covers
    // the template, whose rectangle sits at x = 2 - 1 = 1 in the ink 9 given by the use, not the
    // default 5. The proof leaves no trace.
    EXPECT_THAT(compile_blocks(svg(4, 2, body, "see-through='15'")), ElementsAre(2, 2, 251, 15, 14, 251, 2, 1, 15, 9));
}

// The L fills columns 3 to 6, so right alignment at 8 leaves column 7 empty. The ink rises by the
// step on each row: row 4 has 176 + 4 * 2 = 184.
TEST(Art, ALabelEndsWhereTheGamesRightAlignedTextWould) {
    auto image = drawn(svg(8, 5, "<label x='8' align='right' ink='176' step='2'>L</label>"));
    EXPECT_THAT(image.row(0), ElementsAre(0, 0, 0, 176, 0, 0, 0, 0));
    EXPECT_THAT(image.row(4), ElementsAre(0, 0, 0, 184, 184, 184, 184, 0));
}

TEST(Art, APictureCarriesItsOwnRamp) {
    const Output file = compile_picture(svg(320, 200, "<palette entries='60-62' colours='#000000 #0000f0'/>"));
    const formats::Palette palette = formats::read_palette(file).value();
    // Each entry takes three bytes, so entry 60 starts at byte 180. The levels are a quarter of
    // the source's: blue 240 is stored as 60, and the entry halfway along the ramp gets 30.
    EXPECT_THAT(std::span(palette).subspan(60 * 3, 9), ElementsAre(0, 0, 0, 0, 0, 30, 0, 0, 60));
}

TEST(Art, TheBuiltOfficeIsTheSameAgainAndNetpbmReadsIt) {
    const std::string built = cd_directory() / "common/MAINSCR.DAT";
    const Output file = compile_picture(read_source(source_directory() / "assets/art/common/office.svg"));
    // Compiling the source again must give the built file byte for byte. A difference here can
    // also mean that the CD was built from older sources.
    EXPECT_TRUE(read_source(built).text == std::string(file.begin(), file.end()));
    EXPECT_THAT(sources_read(), Contains(HasSubstr("materials.svg")));

    Output pixels(320 * 200);
    ASSERT_TRUE(formats::DecompLbm(file, pixels));
    // Builds the PPM that the converter should write: a text header, then three colour bytes for
    // each of the 64000 pixels, looked up in the house palette.
    std::string expected = "P6\n320 200\n255\n";
    for (const std::uint8_t entry : pixels) {
        for (int channel = 0; channel < 3; ++channel) expected += level(house_palette()[entry], channel);
    }
    EXPECT_TRUE(output_of("ilbmtoppm -quiet '" + built + "'") == expected);
}

// A row of three pixels is stored as four. The added one takes the see-through entry 15, so it
// does not show as a stripe at the brush's edge.
TEST(Art, AnOddBrushIsPaddedWithItsSeeThroughEntry) {
    const Output file = compile_brush(svg(3, 1, "<rect width='3' height='1' fill='@9'/>", "see-through='15'"));
    Output row(4);
    EXPECT_TRUE(formats::Decomp(formats::find_body(file), row));
    EXPECT_THAT(row, ElementsAre(9, 9, 9, 15));
}

TEST(Art, AFaultySourceIsRefusedWithItsLine) {
    // Every other pixel is painted, which leaves the packing no runs of equal pixels to shorten,
    // so the picture comes out too big.
    const std::string noise = "<pattern id='p' width='2' height='1' patternUnits='userSpaceOnUse'>"
                              "<rect width='1' height='1' fill='@14'/></pattern>"
                              "<rect width='320' height='200' fill='url(#p)'/>";
    const struct {
        Output (*compile)(const Source&);
        Source source;
        std::string message;
    } cases[] = {
        {compile_picture, svg(320, 100, ""), "test.svg:1: a picture is 320 x 200"},
        {compile_picture, svg(320, 200, noise), "test.svg:1: the picture packs to"},
        {compile_pointer, svg(25, 16, ""), "test.svg:1: the pointer is at most 24 x 16"},
        {compile_brush, svg(255, 1, ""), "test.svg:1: a brush is at most 254 x 255"},
        {compile_blocks, svg(256, 1, ""), "test.svg:1: an image block is at most"},
        {compile_blocks, svg(4, 4, "<block x='2' y='0' width='3' height='1'/>"), "test.svg:2: \"3\" is not"},
        {compile_blocks, svg(4, 4, "<g>"), "test.svg:2: not XML"},
        {compile_blocks, svg(4, 4, "<rect fill='url(#oak)'/>"), "test.svg:2: nothing is called #oak"},
        {compile_blocks, svg(4, 4, "<g id='a'/>\n<g id='a'/>"), "test.svg:3: #a is taken by test.svg:2"},
        {compile_blocks, svg(4, 4, "<include href='none.svg'/>"), "test.svg:2: there is no file"},
        {compile_blocks, svg(4, 4, "<rect fill='@256'/>"), "test.svg:2: \"256\" is not"},
        {compile_blocks, svg(4, 4, "<text>A</text>"), "test.svg:2: <text>"},
        {compile_blocks, svg(4, 4, "<sprite key='a=1'>\naa\nab</sprite>"), "test.svg:4: the key has no b"},
        {compile_blocks, svg(4, 4, "<template id='t'><use href='#t'/></template><use href='#t'/>"), "uses itself"},
        {compile_font, {"font.txt", "font wee\nface 1\nglyphs A\nXXXXX"}, "font.txt:3: A does not fit"},
        {compile_font, {"font.txt", "font wee\nface 1\nglyphs A\nX"}, "font.txt:1: the font has 1 of its 46"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { fault.compile(fault.source); }, ThrowsMessage<SourceError>(HasSubstr(fault.message)));
    }
}

} // namespace
