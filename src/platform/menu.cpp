/*
 * Runs menus over tables of hot areas. screen_menu draws the opening images and then loops: poll
 * the mouse, find the button under the pointer, change the help text if the button changed, and
 * return on a left click. HelpStrip saves what lies under its text and puts it back before the
 * next text and at its end. The area last pressed is kept from one menu to the next, which decides
 * whether a held button may repeat there.
 */
#include "platform/menu.h"

#include "language/language.h"
#include "platform/failure.h"
#include "platform/mouse.h"
#include "platform/restart.h"
#include "platform/text.h"

namespace {

constexpr char live_mark = '*';

// The area of the button that the last new press chose. Only that one may repeat.
button_rec pressed_area;

// Areas are compared, not addresses, so the same button in another table still matches.
bool same_area(const button_rec& a, const button_rec& b) {
    return a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2;
}

// A new left press always counts, even beside all buttons, and records where it fell. A repeat
// counts only over that same area, so holding the button while moving to another does not choose
// it.
bool is_click(const button_rec* hovered) {
    if (mbuttons != left_button) return false;
    if (mouse_repeated()) return hovered && same_area(*hovered, pressed_area);
    pressed_area = hovered ? *hovered : button_rec{};
    return true;
}

void draw_on(const button_rec& button, const image_block* image) {
    if (image) put_image(button.x1, button.y1, *image);
}

} // namespace

HelpStrip::HelpStrip(std::string_view text) {
    info_text_save = get_image(help_strip.x1, help_strip.y1, help_strip.x2, help_strip.y2);
    show(text);
}

void HelpStrip::show(std::string_view text) {
    clear();
    if (text.empty()) return;
    const int width = prop_string_length(text);
    // A text 100 pixels wide starts at 170 - 50 = 120 and covers 120 to 219.
    text_x = help_text_centre - width / 2;
    // Must follow clear(), or the old text would be saved as background.
    under_text = get_image(text_x, help_strip.y1, text_x + width - 1, help_strip.y2);
    print_text(text_x, help_strip.y1, text, help_text_ink);
}

void HelpStrip::clear() {
    put_image(text_x, help_strip.y1, under_text);
    under_text = {};
    put_image(help_strip.x1, help_strip.y1, info_text_save);
}

void alloc_scrn_save() {
    if (allocate_or_report(get_image_size(help_strip.x1, help_strip.y1, help_strip.x2, help_strip.y2))) {
        // The strip is 121 by 7 pixels, as both edges belong to it.
        info_text_save = {help_strip.x2 - help_strip.x1 + 1, help_strip.y2 - help_strip.y1 + 1};
    }
}

void free_scrn_save() { info_text_save = {}; }

int button_at(std::span<const button_rec> table, int x, int y) {
    // Searched from the end, so where areas overlap the later entry wins.
    for (int index = static_cast<int>(table.size()) - 1; index >= 0; --index) {
        if (table[index].contains(x, y)) return index;
    }
    return no_button;
}

std::string_view shown_help(const button_rec& button) {
    const std::string_view text = tr(button.help_text);
    return text.starts_with(live_mark) ? text.substr(1) : text;
}

int screen_menu(std::span<const button_rec> table) {
    if (menu_observer) menu_observer(table);
    for (const button_rec& button : table) draw_on(button, button.image_on_open);
    HelpStrip strip;
    draw_mouse();

    // Starting from no_button matches the empty strip, so nothing is redrawn until a button is
    // hovered.
    for (int shown = no_button;;) {
        update_mouse();
        const int index = button_at(table, mx, my);
        const button_rec* hovered = index == no_button ? nullptr : &table[index];

        // Runs on each pass and before the click is looked at. A press that arrived in the same
        // pass is kept for the next poll instead of being lost.
        if (hovered && hovered->help_text.starts_with(live_mark) && sm_func && !sm_func()) {
            keep_press();
            return no_button;
        }
        if (index != shown) {
            strip.show(hovered ? shown_help(*hovered) : "");
            shown = index;
        }
        if (is_click(hovered)) {
            if (hovered) draw_on(*hovered, hovered->image_on_click);
            return index;
        }
    }
}

void restart_menu() { pressed_area = {}; }
