/*
 * Tests the expanded memory layer: detection of the manager, allocation, and the mapping of banks
 * into the four-page window that page_frame returns. The settings in pc::equipment decide what
 * manager the code finds, and a bank is the number of its first page.
 */
#include "pc/ems.h"
#include "pc/equipment.h"
#include "platform/emm.h"
#include "support/machine.h"

namespace {

using Emm = PcTest;

TEST_F(Emm, NeedsAManagerOfVersionThreeWithEnoughPages) {
    // The high digit is the major version, so 0x29 is 2.9 and too old, while 0x32 is 3.2.
    pc::equipment().ems_version = 0x29;
    EXPECT_FALSE(emm_test());
    pc::equipment().ems_version = 0x32;
    pc::equipment().ems_manager = false;
    EXPECT_FALSE(emm_test());
    pc::equipment().ems_manager = true;
    pc::equipment().ems_pages = 12;
    ASSERT_TRUE(emm_test());

    EXPECT_FALSE(emm_alloc(0));
    EXPECT_FALSE(emm_alloc(13));
    pc::equipment().ems_allocation.arm(1);
    EXPECT_FALSE(emm_alloc(12));
    EXPECT_TRUE(emm_alloc(12));
    // This needs pages 9 to 12, but twelve pages end at number 11.
    EXPECT_FALSE(emm_map_four(9));
    EXPECT_EQ(emm_free(), 0);
    EXPECT_EQ(pc::ems_page_counts().free, 12);
    EXPECT_NE(emm_free(), 0);
}

TEST_F(Emm, BanksKeepTheirBytesAndPagesAlias) {
    ASSERT_TRUE(emm_test() && emm_alloc(emm_pages_needed));
    emm_map_four(pitch_bank);
    page_frame()[5] = 1;
    page_frame()[64'000] = 2;
    emm_map_four(screen_bank);
    EXPECT_EQ(page_frame()[5], 0);

    emm_map_four(picture_bank);
    page_frame()[2 * pc::ems_page_size] = 4;
    emm_copy_four(pitch_bank, screen_bank);
    // 64,000 less three pages of 16,384 leaves 14,848.
    const int in_last_page = 64'000 % pc::ems_page_size;
    // After the copy the window's first page still shows the last source page and its second the
    // last target page. The increment therefore changes pitch_bank, which reads 3 below, while the
    // copy keeps 2.
    EXPECT_EQ(page_frame()[in_last_page]++, 2);
    EXPECT_EQ(page_frame()[pc::ems_page_size + in_last_page], 2);
    EXPECT_EQ(page_frame()[2 * pc::ems_page_size], 4);
    emm_map_four(pitch_bank);
    EXPECT_EQ(page_frame()[64'000], 3);

    emm_map_four(screen_bank);
    EXPECT_EQ(page_frame()[5], 1);
    save_screen();
    // A screen fills offsets 0 to 63,999, so saving one must not touch this byte.
    EXPECT_EQ(page_frame()[64'000], 2);

    emm_map_page(1, screen_bank);
    page_frame()[pc::ems_page_size + 7] = 3;
    EXPECT_EQ(page_frame()[7], 3);
}

} // namespace
