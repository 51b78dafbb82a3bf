/*
 * Plays the expanded-memory manager with the system's own paging. Each handle owns a memory file,
 * which is mapped once as a whole for copying and page by page into a fixed 64 KB frame. Both
 * views share the same memory, so a write through one shows in the other. Calls that place pages
 * first note them as due, and map_due_page() brings the frame up to date, at once for ems_map()
 * and at the next ems_frame() for a copy.
 */
#include "pc/ems.h"

#include <array>
#include <cstring>
#include <map>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#include "pc/equipment.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr std::uint16_t frame_segment = 0xe000;
constexpr std::size_t frame_size = ems_frame_pages * ems_page_size;

// A handle's pages are a file in memory, so that one page can show at two places of the frame.
struct Allocation {
    int file = -1;
    int pages = 0;
    // The whole file in logical order, apart from the frame.
    std::uint8_t* bytes = nullptr;
};

std::map<int, Allocation> allocations;
int last_handle = 0;

struct Page {
    int handle = 0;
    int logical = 0;

    bool operator==(const Page&) const = default;
};

// Mapping costs far more than copying. A highlight copies a bank and maps the first one back in every frame, so what a
// copy leaves in the frame is only noted, and is mapped if somebody asks for the frame before it is replaced.
std::array<Page, ems_frame_pages> pages_due;
// What the frame really shows. Handle 0 is never given out, so a default Page stands for no page.
std::array<Page, ems_frame_pages> pages_mapped;

std::uint8_t* map_memory(void* address, std::size_t size, int flags, int file, off_t offset) {
    void* memory = mmap(address, size, PROT_READ | PROT_WRITE, flags, file, offset);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<std::uint8_t*>(memory);
}

// The address stays the same for the whole run, since later mappings are laid over it with
// MAP_FIXED.
std::uint8_t* frame_memory() {
    static std::uint8_t* const frame = map_memory(nullptr, frame_size, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return frame;
}

void map_due_page(int physical) {
    const Page page = pages_due[physical];
    // Skips the system call if the page is already in place. If a copy noted page 3 over a mapped
    // page 0, and page 0 is mapped again before anyone asks for the frame, nothing has to be done.
    if (std::exchange(pages_mapped[physical], page) == page || !allocations.contains(page.handle)) return;
    map_memory(frame_memory() + physical * ems_page_size, ems_page_size, MAP_SHARED | MAP_FIXED | MAP_POPULATE,
               allocations[page.handle].file, off_t{page.logical} * ems_page_size);
}

EmsStatus check(Page page) {
    if (!allocations.contains(page.handle)) return EmsStatus::bad_handle;
    const bool owned = page.logical >= 0 && page.logical < allocations[page.handle].pages;
    return owned ? EmsStatus::ok : EmsStatus::bad_logical_page;
}

} // namespace

std::string_view ems_device_name() { return equipment().ems_manager ? "EMMXXXX0" : ""; }

std::uint8_t ems_version() { return equipment().ems_version; }

EmsPageCounts ems_page_counts() {
    EmsPageCounts counts{equipment().ems_pages, equipment().ems_pages};
    for (const auto& entry : allocations) counts.free -= entry.second.pages;
    return counts;
}

std::uint16_t ems_frame_segment() { return frame_segment; }

std::span<std::uint8_t> ems_frame() {
    for (int physical = 0; physical < ems_frame_pages; ++physical) map_due_page(physical);
    return {frame_memory(), frame_size};
}

std::optional<int> ems_allocate(int pages) {
    if (equipment().ems_allocation.strikes() || pages <= 0 || pages > ems_page_counts().free) return std::nullopt;
    const int file = memfd_create("expanded memory", MFD_CLOEXEC);
    if (file < 0) return std::nullopt;
    if (ftruncate(file, off_t{pages} * ems_page_size) != 0) {
        close(file);
        return std::nullopt;
    }
    // Handles count up from 1 and are not used again before a restart, so a page noted for a
    // released handle cannot be taken for one of a newer handle.
    allocations[++last_handle] = {file, pages, map_memory(nullptr, pages * ems_page_size, MAP_SHARED, file, 0)};
    return last_handle;
}

EmsStatus ems_map(int handle, int physical, int logical) {
    if (const EmsStatus status = check({handle, logical}); status != EmsStatus::ok) return status;
    if (physical < 0 || physical >= ems_frame_pages) return EmsStatus::bad_physical_page;
    pages_due[physical] = {handle, logical};
    map_due_page(physical);
    return EmsStatus::ok;
}

// Both pages are checked before a byte moves, so an error changes nothing. Copying page 2 to page
// 5 moves 0x4000 bytes from offset 0x8000 to 0x14000.
EmsStatus ems_copy_page(int handle, int source, int destination) {
    for (const int logical : {source, destination}) {
        if (const EmsStatus status = check({handle, logical}); status != EmsStatus::ok) return status;
    }
    std::uint8_t* const bytes = allocations[handle].bytes;
    std::memmove(bytes + destination * ems_page_size, bytes + source * ems_page_size, ems_page_size);
    pages_due[0] = {handle, source};
    pages_due[1] = {handle, destination};
    return EmsStatus::ok;
}

// Pages of the handle that are mapped in the frame stay readable there, because a mapping outlives
// the closing of its file.
EmsStatus ems_release(int handle) {
    const auto found = allocations.find(handle);
    if (found == allocations.end()) return EmsStatus::bad_handle;
    munmap(found->second.bytes, found->second.pages * ems_page_size);
    close(found->second.file);
    allocations.erase(found);
    return EmsStatus::ok;
}

void restart_ems() {
    while (!allocations.empty()) ems_release(allocations.begin()->first);
    last_handle = 0;
    pages_due = pages_mapped = {};
    // Lays fresh zeroed memory over the frame at the same address, which also drops the pages
    // mapped there. It belongs with the reset of pages_mapped above, which would otherwise claim
    // pages that are gone.
    map_memory(frame_memory(), frame_size, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
}

} // namespace pc
