/*
 * Manages one block of expanded memory through a single handle, which the header keeps along with
 * the page counts. emm_test has to run first, since emm_alloc checks against the free pages that
 * it found. The screen functions copy through the page frame, so without a bank argument they act
 * on whichever bank was mapped last.
 */
#include "platform/emm.h"

#include "pc/ems.h"
#include "platform/screen.h"

namespace {

constexpr int oldest_usable_version = 3;

} // namespace

bool emm_test() {
    if (pc::ems_device_name() != "EMMXXXX0") return false;
    // The manager packs the major version in the high four bits, so 0x40 gives 4.
    emm_version = pc::ems_version() >> 4;
    if (emm_version < oldest_usable_version) return false;

    emm_page_segment = pc::ems_frame_segment();
    const pc::EmsPageCounts counts = pc::ems_page_counts();
    emm_num_pages = counts.total;
    emm_avail_pages = counts.free;
    return true;
}

bool emm_alloc(int pages) {
    if (pages <= 0 || pages > emm_avail_pages) return false;
    const std::optional<int> handle = pc::ems_allocate(pages);
    if (!handle) return false;
    emm_handle = *handle;
    emm_map_four(screen_bank);
    return true;
}

int emm_free() { return static_cast<int>(pc::ems_release(emm_handle)) << 8; }

bool emm_map_page(int physical, int logical) { return pc::ems_map(emm_handle, physical, logical) == pc::EmsStatus::ok; }

bool emm_map_four(int first) {
    // A first page of 4 puts logical pages 4, 5, 6 and so on into the frame in order. A failure
    // stops the loop but leaves the pages before it mapped.
    for (int page = 0; page < pc::ems_frame_pages; ++page) {
        if (!emm_map_page(page, first + page)) return false;
    }
    return true;
}

void emm_copy_four(int source, int destination) {
    for (int page = 0; page < pc::ems_frame_pages; ++page) {
        pc::ems_copy_page(emm_handle, source + page, destination + page);
    }
}

std::span<std::uint8_t> page_frame() { return pc::ems_frame(); }

// 64,000 of the bank's 65,536 bytes are written, so the 1,536 behind the screen keep what they
// held.
void save_screen() { jmemcpy(page_frame(), frontscreen, screen_size); }

void restore_screen() { jmemcpy(frontscreen, page_frame(), screen_size); }

void save_screen(int bank) {
    emm_map_four(bank);
    save_screen();
}

void restore_screen(int bank) {
    emm_map_four(bank);
    restore_screen();
}
