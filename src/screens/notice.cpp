#include "screens/notice.h"

#include "platform/graph.h"
#include "platform/mouse.h"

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
