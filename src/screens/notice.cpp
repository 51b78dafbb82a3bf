/*
 * Prints lines of big text over a plain picture or a coloured band and waits. show_notice()
 * changes the picture first, whereas show_banner() draws its band over what is there; both then
 * share the printing and the waiting.
 */
#include "screens/notice.h"

#include "platform/graph.h"
#include "platform/mouse.h"

namespace {

constexpr int banner_paper = 174;
constexpr int banner_edge = 180;
constexpr int banner_margin = 4;

} // namespace

void open_notice() { fade_pic_swap(notice_picture); }

void print_notice(int x, int y, NoticeLines lines) {
    for (const std::string_view line : lines) {
        print_string16by16(x, y, line);
        y += notice_line_height;
    }
}

void wait_with_pointer() {
    wait_click();
    erase_mouse();
}

void show_notice(int x, int y, NoticeLines lines) {
    open_notice();
    print_notice(x, y, lines);
    wait_with_pointer();
}

void show_banner(int x, int y, NoticeLines lines) {
    // Two lines at y 80 put the last line at 100 and the top of the band at 76.
    const int last_line = y + notice_line_height * (static_cast<int>(lines.size()) - 1);
    const int top = y - banner_margin;
    const int bottom = last_line + big_glyph_size + banner_margin - 1;
    filled_rectangle(0, top, screen_width - 1, bottom, banner_edge);
    // One pixel less above and below leaves the edge colour as two thin lines.
    filled_rectangle(0, top + 1, screen_width - 1, bottom - 1, banner_paper);
    print_notice(x, y, lines);
    wait_with_pointer();
}
