/*
 * Checks drawing in the high resolution modes, where the card shows its memory through a window
 * that is moved from bank to bank. Most drawing goes to a virtual screen in ordinary memory that
 * is then copied to the card; some functions write to the card directly. The results are read back
 * as the picture on the emulated monitor. The equipment settings make the card refuse, fail or use
 * other bank sizes.
 */
#include <cstring>

#include "launcher/fixture.h"
#include "launcher/qrvlib/svga.h"
#include "pc/equipment.h"

using namespace qrv;

namespace {

class Svga : public LibraryTest {
protected:
    // The modes need both in place before they are set. The virtual screen is made for the largest
    // one, 800 x 600, so at 640 x 480 only its first part is shown.
    Svga() {
        get_vesa_info_storage();
        get_virt_screen_mem(800 * 600);
    }
};

TEST_F(Svga, TheMonitorShowsTheVirtualScreenAcrossAllBanks) {
    struct Case {
        int mode, width, height, granularity;
    };
    for (const Case& c :
         {Case{0x101, 640, 480, 64}, {0x103, 800, 600, 64}, {0x103, 800, 600, 4}, {0x103, 800, 600, 2}}) {
        // The same picture has to come out whatever step the card moves its window by, so the bank
        // numbers must be worked out from the granularity.
        pc::equipment().vesa_granularity = c.granularity;
        ASSERT_TRUE(super_vga_mode(c.mode));
        // A bank is no multiple of 251 bytes long, so a bank copied to or from the wrong place
        // shows up as a difference.
        for (std::size_t i = 0; i < virt_screen.size(); ++i) virt_screen[i] = i % 251;
        // Far too large, so it must be cut to the screen's last corner. The pattern never reaches
        // 255, so that colour can only come from here.
        filled_rectangle(c.width - 2, c.height - 1, 2000, 2000, 255);
        svga_double_buffer();

        const host::Frame frame = host::monitor_frame();
        EXPECT_EQ(std::pair(frame.width, frame.height), std::pair(c.width, c.height));
        EXPECT_TRUE(std::ranges::equal(frame.pixels, virt_screen.first(c.width * c.height)));
        EXPECT_EQ(frame.pixels.back(), 255);
    }
    restore_initial_mode();
    EXPECT_EQ(pc::get_video_mode(), pc::graphics_mode);
    EXPECT_EQ(host::monitor_frame().width, screen_width);
}

TEST_F(Svga, WritesPixelsAndPicturesToTheCard) {
    super_vga_mode(mode_640_by_480);
    plot_pixel_svga(0, 103, 9);
    // Row 103 starts at 103 x 640 = 65,920, which is 384 bytes into the second bank of 65,536.
    EXPECT_EQ(current_bank, 1);
    EXPECT_EQ(pc::vga_memory[384], 9);

    super_vga_mode(mode_640_by_480);
    plot_pixel_svga(0, 103, 9);
    // Column 640 is just off the screen. Without a check it would land on the first pixel of row 1
    // and upset the count below.
    plot_pixel_svga(640, 0, 9);
    show_mcga_screen(160, 140, FileBytes(64000, 5));
    // Only 10 x 10 pixels of this picture fit into the corner, which are the 100 taken off below,
    // next to 64,000 of the whole picture and one plotted pixel.
    show_mcga_screen(630, 470, FileBytes(64000, 6));
    const FileBytes pixels = host::monitor_frame().pixels;
    EXPECT_THAT((std::array{pixels[65'920], pixels[89'759], pixels[89'760]}), testing::ElementsAre(9, 0, 5));
    EXPECT_EQ(std::ranges::count(pixels, 0), 640 * 480 - 64000 - 100 - 1);
}

TEST_F(Svga, ThePointerLiesUnderTheMouse) {
    super_vga_mode(mode_640_by_480);
    svga_draw_mouse();
    play({"move 500 300"}, [] {
        for (;;) svga_update_mouse();
    });
    // The pointer is drawn on the virtual screen, where the first pixel that isn't 0 must be its
    // left top one, at 500, 300. Erasing must leave no trace of any earlier place either.
    EXPECT_EQ(std::ranges::find_if(virt_screen, [](int colour) { return colour != 0; }) - virt_screen.begin(),
              300 * 640 + 500);
    svga_erase_mouse();
    EXPECT_EQ(std::ranges::max(virt_screen), 0);
}

TEST_F(Svga, TellsWhatTheCardCanDo) {
    ASSERT_TRUE(getvesainfo());
    std::uint32_t mode_list = 0;
    // The block holds a real mode pointer to the list of modes at offset 14. The list is two-byte
    // numbers, low byte first, here 0x101 and 0x103, ended by 0xffff.
    std::memcpy(&mode_list, &vgainfoblock.bytes()[14], sizeof mode_list);
    EXPECT_THAT(pc::dos_memory(mode_list, 6), testing::ElementsAre(1, 1, 3, 1, 0xff, 0xff));

    // The next mode change fails although the card offers the mode. This is only reported, while a
    // mode that isn't in the list is fatal.
    pc::equipment().vesa_mode_change.arm(1);
    EXPECT_FALSE(super_vga_mode(mode_800_by_600));
    EXPECT_FALSE(svga_flag);

    pc::equipment().vesa = false;
    EXPECT_FALSE(getvesainfo());
    pc::equipment().vesa = true;
    EXPECT_EQ(fatal_message([] { super_vga_mode(0x105); }), "Unable to set svga mode!\n");

    // Banks of 1 KB would number up to 468 on this screen.
    for (const int granularity : {0, 1}) {
        pc::equipment().vesa_granularity = granularity;
        EXPECT_EQ(fatal_message([] { super_vga_mode(mode_800_by_600); }), "Unable to set svga mode!\n");
    }
}

} // namespace
