#pragma once

#include "launcher/qrvlib/text.h"

// A scrolling list of text lines with a scroll bar, drawn through the back screen. The caller sets the lb_ globals
// before the first lb_show_list(). Scrolling by a line uses the temp screen as scratch.
namespace qrv {

inline constexpr int no_entry = -1;

inline int lb_x = 0;
inline int lb_y = 0;
inline int lb_width = 0;
inline int lb_height = 0;

inline std::span<const std::string_view> lb_list;
inline int lb_length = 0;
inline int lb_max_lines = 0;
/// From one line to the next.
inline int lb_text_height = 0;
/// The caller's own.
inline int lb_text_offset = 0;
inline decltype(&print_limited_string) lb_print = print_limited_string;

/// The entry in the top line.
inline int lb_cur_pos = 0;

/// As of the last drawing: the track's pixels for each entry, and how far down the track the thumb is.
inline float pixels_per_line = 0;
inline float scroll_bar_offset = 0;

inline Buffer up_arrow;
inline Buffer down_arrow;

void lb_show_list();
void lb_forward();
void lb_backward();

/// Sets lb_cur_pos from the pointer's place on the track, and draws nothing.
void lb_handle_scroll();

/// Polls the mouse and returns the entry under the pointer, or no_entry. It takes the lines to be six pixels apart.
int lb_mouse_over();

} // namespace qrv
