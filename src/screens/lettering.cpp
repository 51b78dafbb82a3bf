/*
 * Fixes the inks and shading for text that several screens print alike, and draws black boxes
 * behind big text.
 */
#include "screens/lettering.h"

#include "platform/text.h"

namespace {

constexpr int lightest_gold = 176;
constexpr int gold_step = 2;

} // namespace

void print_gold(int x, int y, std::string_view text) {
    print_colstringprop(x, y, text, no_colour, lightest_gold, gold_step);
}

void print_gold_right(int right, int y, std::string_view text) {
    rj_print(right, y, text, no_colour, lightest_gold, gold_step);
}

void black_out(const button_rec& box) { filled_rectangle(box.x1, box.y1, box.x2, box.y2, black); }

void print_in_box(const button_rec& box, std::string_view text) {
    // Clearing first keeps remains of a longer text from showing beside a shorter one.
    black_out(box);
    rj_print16by16(box.x2, box.y1, text);
}
