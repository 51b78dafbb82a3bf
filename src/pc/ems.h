#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The expanded-memory manager. A page mapped into the frame is the page itself, not a copy.
namespace pc {

inline constexpr int ems_page_size = 0x4000;
inline constexpr int ems_frame_pages = 4;

enum class EmsStatus : std::uint8_t { ok = 0, bad_handle = 0x83, bad_logical_page = 0x8a, bad_physical_page = 0x8b };

struct EmsPageCounts {
    int total = 0;
    int free = 0;
};

/// The name of the device behind the manager's interrupt; empty if there is none.
std::string_view ems_device_name();
std::uint8_t ems_version();
EmsPageCounts ems_page_counts();

std::uint16_t ems_frame_segment();
/// The 64 KB at that segment.
std::span<std::uint8_t> ems_frame();

/// Returns a handle.
std::optional<int> ems_allocate(int pages);
EmsStatus ems_map(int handle, int physical, int logical);
/// Copies a logical page onto another through physical pages 0 and 1. From the next ems_frame() on they show the two.
EmsStatus ems_copy_page(int handle, int source, int destination);
EmsStatus ems_release(int handle);

} // namespace pc
