#pragma once

#include "launcher/qrvlib/system.h"

namespace qrv {

/// A hot spot, with inclusive edges. Where two overlap, the later one counts.
struct menu_item {
    std::uint16_t x1 = 0;
    std::uint16_t x2 = 0;
    std::uint16_t y1 = 0;
    std::uint16_t y2 = 0;
    Bytes image;            ///< drawn at the top left corner when the menu opens
    std::uint32_t flag = 0; ///< the caller's own
    /// After a '*' the item is live: see sm_func. A '&' stands for the name of the icon under the pointer.
    std::string_view help;
};

inline constexpr int no_item = 99;

/// If set, it is asked at every poll while the pointer is over a live item; with 0 the menu returns no_item.
inline int (*sm_func)() = nullptr;

/// Shows the help of the item under the pointer until a button is down, and returns that item's index or no_item.
/// It does not wait for the release.
int screen_menu(std::span<const menu_item> items);

} // namespace qrv
