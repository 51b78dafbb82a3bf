/*
 * Checks the picture and image block readers against files built byte by byte in memory. picture()
 * joins a header, a palette and a body into one file, which the tests then read whole, cut short
 * or too large. In a packed body, a count byte with its top bit set repeats the next byte, and a
 * smaller one announces bytes to copy as they are.
 */
#include <gmock/gmock.h>

#include "formats/picture.h"

using namespace formats;
using testing::Each;
using testing::ElementsAre;

namespace {

using File = std::vector<std::uint8_t>;

// The lengths are left zero: no reader may depend on them.
void add_chunk(File& file, std::string_view tag, const File& data) {
    file.insert(file.end(), tag.begin(), tag.end());
    file.insert(file.end(), 4, 0);
    file.insert(file.end(), data.begin(), data.end());
}

File picture(int width, int height, bool packed, const File& body) {
    // Sizes are stored high byte first. The height gets only its low byte, so it must stay below
    // 256.
    File header(20);
    header[0] = width >> 8;
    header[1] = width;
    header[3] = height;
    header[8] = 8;
    header[10] = packed;
    File colours(768, 255);
    colours[1] = 3;
    File file;
    add_chunk(file, "BMHD", header);
    add_chunk(file, "CMAP", colours);
    add_chunk(file, "BODY", body);
    return file;
}

TEST(Picture, TheLowestCountRepeats129TimesAndTheLastRunIsCutToFit) {
    File pixels(131);
    // 0x80 is -128 and repeats 7 for 129 pixels. 0xf0 would give 17 more, but only 2 fit.
    ASSERT_TRUE(Decomp(File{0x80, 7, 0xf0, 9}, pixels));
    EXPECT_THAT(File(pixels.begin(), pixels.begin() + 129), Each(7));
    EXPECT_THAT(File(pixels.begin() + 129, pixels.end()), Each(9));
}

TEST(Picture, TheGamesReaderUnpacksEvenABodyThatIsCalledRaw) {
    // 0xfd is -3, so unpacking gives four fives and never needs the 6 and 7.
    const File file = picture(2, 2, false, {0xfd, 5, 6, 7});
    File pixels(4);
    EXPECT_EQ(DecompLbm(file, pixels), 4U);
    EXPECT_THAT(pixels, Each(5));
    EXPECT_TRUE(BodyReader(find_body(file), false).read(pixels));
    EXPECT_THAT(pixels, ElementsAre(0xfd, 5, 6, 7));
}

TEST(Picture, ThePaletteHasSixBits) {
    // Of eight bits the top six stay: 255 becomes 63, and 3 becomes 0.
    const Palette palette = read_palette(picture(1, 1, true, {0, 1})).value();
    EXPECT_EQ(palette[0], 63);
    EXPECT_EQ(palette[1], 0);
}

TEST(Picture, ABrushIsWidenedToEvenAndItsRunsCrossRows) {
    // 0xfb repeats 4 six times: four fill the first row, widened from 3, and two begin the next.
    const File file = picture(3, 2, true, {0xfb, 4, 1, 8, 9});
    BodyReader body(find_body(file), true);
    File row(read_picture_header(file).value().brush_width());
    EXPECT_TRUE(body.read(row));
    EXPECT_THAT(row, ElementsAre(4, 4, 4, 4));
    EXPECT_TRUE(body.read(row));
    EXPECT_THAT(row, ElementsAre(4, 4, 8, 9));
}

TEST(Picture, AFileThatIsCutShortAnywhereOrTooLargeIsRefused) {
    // The runs give exactly the eight pixels needed, so no byte can be spared.
    const File whole = picture(4, 2, true, {0xfd, 1, 3, 2, 3, 4, 5});
    File pixels(8);
    ASSERT_TRUE(DecompLbm(whole, pixels));
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        const File cut(whole.begin(), end);
        EXPECT_FALSE(DecompLbm(cut, pixels)) << cut.size();
    }
    EXPECT_FALSE(read_palette(Bytes(whole).first(700)));
    EXPECT_FALSE(DecompLbm(whole, std::span(pixels).first(7)));

    // The 64200 pixels would fit in this window, which leaves the picture's size as the reason to
    // refuse it.
    File window(0x10000);
    EXPECT_FALSE(DecompLbm(picture(321, 200, true, File(0x10000, 0x80)), window));
}

TEST(ImageBlocks, AreReadOneAfterAnotherUntilOneIsCutShort) {
    const File file{2, 1, 10, 11, 1, 2, 12, 13, 2, 2, 14};
    Bytes rest = file;
    EXPECT_EQ(read_image_block(rest).value().at(1, 0), 11);
    EXPECT_EQ(read_image_block(rest).value().at(0, 1), 13);
    EXPECT_FALSE(read_image_block(rest));
}

} // namespace
