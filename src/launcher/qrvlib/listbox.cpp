/*
 * Draws and scrolls a text list whose state is kept in the lb_ globals. A full redraw loads the
 * arrows if they are absent, places the thumb and prints each slot, while a step of one line
 * shifts the lines already drawn and prints just the one that comes in. Both go through the back
 * screen with the pointer erased. Placing the thumb also sets pixels_per_line, which
 * lb_handle_scroll() later uses to turn a pointer position back into an entry, so a drawing has to
 * come first.
 */
#include "launcher/qrvlib/listbox.h"

#include <algorithm>

#include "launcher/qrvlib/lbm.h"
#include "launcher/qrvlib/mouse.h"

namespace qrv {
namespace {

constexpr int arrow_x = 143;
constexpr int up_arrow_y = 23;
constexpr int down_arrow_y = 168;
constexpr int line_pitch = 6;

struct Rectangle {
    int x1, y1, x2, y2;
};

int text_x() { return lb_x + 2; }
int text_width() { return lb_width - 13; }
int line_y(int slot) { return lb_y + 2 + slot * lb_text_height; }
int track_length() { return lb_height - 31; }
// The highest lb_cur_pos that still fills the box, or 0 if the list fits: 12 entries in 10 lines
// give 2.
int last_page() { return std::max(lb_length - lb_max_lines, 0); }

Rectangle track_outline() { return {lb_x + lb_width - 9, lb_y + 14, lb_x + lb_width - 3, lb_y + lb_height - 15}; }

// Scales the list to the track and stores the scale for lb_handle_scroll(). With a track of 100
// pixels, 50 entries, 10 lines and lb_cur_pos 5, an entry takes 2 pixels, so the thumb is 20 long
// and starts 10 down. An empty list skips the division and gets a thumb as long as the track.
Rectangle place_thumb() {
    int length = track_length();
    scroll_bar_offset = 0;
    if (lb_length > 0) {
        pixels_per_line = static_cast<float>(track_length()) / lb_length;
        scroll_bar_offset = lb_cur_pos * pixels_per_line;
        // A very long list still gets a thumb of one pixel, and a list shorter than the box one no
        // longer than the track.
        length = std::min(std::max(static_cast<int>(lb_max_lines * pixels_per_line), 1), track_length());
    }
    const Rectangle track = track_outline();
    const int top = track.y1 + 2 + static_cast<int>(scroll_bar_offset);
    return {track.x1 + 2, top, track.x2 - 2, top + length - 1};
}

void draw_thumb(const Rectangle& thumb) {
    // The inside of the outline is cleared first, which removes the thumb's former place.
    const Rectangle track = track_outline();
    filled_rectangle(track.x1 + 1, track.y1 + 1, track.x2 - 1, track.y2 - 1, black);
    filled_rectangle(thumb.x1, thumb.y1, thumb.x2, thumb.y2, white);
}

void draw_scroll_bar() {
    const Rectangle thumb = place_thumb();
    if (lb_length > 0) {
        errfile(formatted("sbo %f ppl %f\n", scroll_bar_offset, pixels_per_line));
        errfile(formatted("sba (%f) / lb_length (%f) = %f", static_cast<double>(track_length()),
                          static_cast<double>(lb_length), pixels_per_line));
    }
    const Rectangle track = track_outline();
    empty_rectangle(track.x1, track.y1, track.x2, track.y2, white);
    maskto_put_image(gfx_out, arrow_x, up_arrow_y, up_arrow, no_colour);
    maskto_put_image(gfx_out, arrow_x, down_arrow_y, down_arrow, no_colour);
    draw_thumb(thumb);
    errfile(formatted("%d %d %d %d %d\n", thumb.x1, thumb.y1, thumb.x2, thumb.y2, white));
}

void print_line(int slot) {
    const int entry = lb_cur_pos + slot;
    // The smaller of lb_length and the size of lb_list is the bound, so a count set too high
    // cannot read past the list.
    if (entry >= 0 && entry < std::min<int>(lb_length, lb_list.size())) {
        lb_print(text_x(), line_y(slot), lb_list[entry], text_width(), white, black, 0);
    } else if (lb_length == 0 && slot == 0) {
        print_limited_string(text_x(), line_y(slot), "None found", text_width(), white, black, 0);
    } else {
        // Slots past the end are painted over, or text from an earlier list would stay there.
        filled_rectangle(text_x(), line_y(slot), text_x() + text_width(), line_y(slot) + line_pitch - 1, black);
    }
}

// Moves all lines but one, in strips that an image block can hold.
void move_lines(int from_slot, int to_slot) {
    const int right = text_x() + text_width();
    for (int x = text_x(); x <= right; x += formats::max_block_side) {
        // The strip passes through temp_screen because source and target overlap. With 10 lines
        // and a move from slot 1 to slot 0, slots 1 to 9 land on 0 to 8, and slot 9 is left for
        // print_line().
        get_image(x, line_y(from_slot), std::min(x + formats::max_block_side - 1, right),
                  line_y(from_slot + lb_max_lines - 1) - 1, temp_screen);
        maskto_put_image(gfx_out, x, line_y(to_slot), temp_screen, no_colour);
    }
}

void scroll(int from_slot, int to_slot, int new_slot) {
    draw_on_back_screen();
    // The pointer goes before the lines move, or its picture would be copied along with them.
    erase_mouse();
    move_lines(from_slot, to_slot);
    print_line(new_slot);
    draw_thumb(place_thumb());
    draw_mouse();
    show_back_screen();
}

} // namespace

void lb_show_list() {
    if (up_arrow.empty()) up_arrow = LoadBbm("uparrow.bbm");
    if (down_arrow.empty()) down_arrow = LoadBbm("dwnarrow.bbm");
    draw_on_back_screen();
    erase_mouse();
    draw_scroll_bar();
    for (int slot = 0; slot < lb_max_lines; ++slot) print_line(slot);
    draw_mouse();
    show_back_screen();
}

void lb_forward() {
    // The last page is reached by a full redraw. If it is 2, going from 0 to 1 scrolls, while
    // going from 1 to 2, or trying to pass 2, draws everything again.
    if (++lb_cur_pos < last_page()) return scroll(1, 0, lb_max_lines - 1);
    lb_cur_pos = last_page();
    lb_show_list();
}

void lb_backward() {
    if (--lb_cur_pos >= 0) return scroll(0, 1, 0);
    lb_cur_pos = 0;
    lb_show_list();
}

void lb_handle_scroll() {
    // The scale is a divisor below and stays 0 until a list with entries has been drawn.
    if (lb_length < lb_max_lines || pixels_per_line <= 0) return;
    lb_cur_pos = std::clamp(static_cast<int>((my - lb_y - 11) / pixels_per_line), 0, last_page());
}

int lb_mouse_over() {
    update_mouse();
    // Rows are counted from lb_y and shifted by lb_cur_pos, so the result is an index into the
    // whole list. The pointer's column is not looked at; a caller that cares has to check mx
    // itself.
    const int entry = (my - lb_y + 2) / line_pitch + lb_cur_pos - 1;
    return entry >= 0 && entry < lb_length ? entry : no_entry;
}

} // namespace qrv
