#include "pc/ems.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

#include "pc/equipment.h"

namespace pc {
namespace {

constexpr std::uint16_t frame_segment = 0xe000;
constexpr std::size_t frame_size = ems_frame_pages * ems_page_size;

// A handle's pages are a file in memory, so that one page can show at two places of the frame.
struct Allocation {
    int file = -1;
    int pages = 0;
    std::uint8_t* bytes = nullptr;
};

std::map<int, Allocation> allocations;
int last_handle = 0;

// Mapping is slow, and a highlight asks for the same pages in every frame.
std::array<std::pair<int, int>, ems_frame_pages> handle_and_page_shown{};

std::uint8_t* map_memory(void* address, std::size_t size, int flags, int file, off_t offset) {
    void* memory = mmap(address, size, PROT_READ | PROT_WRITE, flags, file, offset);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<std::uint8_t*>(memory);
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
    static std::uint8_t* const frame = map_memory(nullptr, frame_size, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return {frame, frame_size};
}

std::optional<int> ems_allocate(int pages) {
    if (equipment().ems_allocation.strikes() || pages <= 0 || pages > ems_page_counts().free) return std::nullopt;
    const int file = memfd_create("expanded memory", MFD_CLOEXEC);
    if (file < 0) return std::nullopt;
    if (ftruncate(file, off_t{pages} * ems_page_size) != 0) {
        close(file);
        return std::nullopt;
    }
    allocations[++last_handle] = {file, pages, map_memory(nullptr, pages * ems_page_size, MAP_SHARED, file, 0)};
    return last_handle;
}

EmsStatus ems_map(int handle, int physical, int logical) {
    const auto found = allocations.find(handle);
    if (found == allocations.end()) return EmsStatus::bad_handle;
    if (physical < 0 || physical >= ems_frame_pages) return EmsStatus::bad_physical_page;
    if (logical < 0 || logical >= found->second.pages) return EmsStatus::bad_logical_page;

    const std::pair wanted{handle, logical};
    if (std::exchange(handle_and_page_shown[physical], wanted) == wanted) return EmsStatus::ok;
    map_memory(&ems_frame()[physical * ems_page_size], ems_page_size, MAP_SHARED | MAP_FIXED | MAP_POPULATE,
               found->second.file, off_t{logical} * ems_page_size);
    return EmsStatus::ok;
}

EmsStatus ems_copy(int handle, int source, int destination, int pages) {
    const auto found = allocations.find(handle);
    if (found == allocations.end()) return EmsStatus::bad_handle;
    const auto [first, last] = std::minmax(source, destination);
    if (first < 0 || pages < 0 || last + pages > found->second.pages) return EmsStatus::bad_logical_page;

    std::uint8_t* const bytes = found->second.bytes;
    std::memmove(bytes + destination * ems_page_size, bytes + source * ems_page_size, pages * ems_page_size);
    return EmsStatus::ok;
}

EmsStatus ems_release(int handle) {
    const auto found = allocations.find(handle);
    if (found == allocations.end()) return EmsStatus::bad_handle;
    munmap(found->second.bytes, found->second.pages * ems_page_size);
    close(found->second.file);
    allocations.erase(found);
    return EmsStatus::ok;
}

} // namespace pc
