/*
 * Runs a menu of hot spots on the screen. The item pictures are drawn once, then a loop polls the
 * mouse, finds the item under it and shows its help until a button is down or sm_func ends the
 * menu. The first character of a help text can make the item live or have an icon's name shown
 * instead.
 */
#include "launcher/qrvlib/menu.h"

#include "formats/font.h"
#include "launcher/qrvlib/icons.h"
#include "launcher/qrvlib/mouse.h"
#include "launcher/qrvlib/text.h"

namespace qrv {
namespace {

constexpr char live_mark = '*';
constexpr char icon_mark = '&';
constexpr std::string_view blank_help = "                                                  ";
constexpr int help_centre = 170;
constexpr int help_y = 188;

const menu_item* item_under_pointer(std::span<const menu_item> items) {
    const menu_item* hit = nullptr;
    for (const menu_item& item : items) {
        if (item.x1 <= mx && mx <= item.x2 && item.y1 <= my && my <= item.y2) hit = &item;
    }
    return hit;
}

std::string_view help_of(const menu_item* item) {
    if (!item || item->help.empty()) return blank_help;
    if (item->help.starts_with(live_mark)) return item->help.substr(1);
    if (!item->help.starts_with(icon_mark)) return item->help;
    const int icon = get_icon();
    return icon == no_icon ? blank_help : icons[icon].name;
}

void show_help(std::string_view help) {
    erase_mouse();
    filled_rectangle(11, 187, 309, 193, black);
    // Half the text's width is taken off the centre, so a text 100 pixels wide starts at 120.
    print_colstringwee(help_centre - wee_string_length(help) / 2, help_y, help, no_colour, white, 0,
                       formats::font_paper);
    draw_mouse();
}

const menu_item* wait_for_choice(std::span<const menu_item> items) {
    std::string_view shown;
    for (;;) {
        update_mouse();
        const menu_item* item = item_under_pointer(items);
        if (item && item->help.starts_with(live_mark) && sm_func && sm_func() == 0) return nullptr;
        const std::string_view help = help_of(item);
        // Addresses are compared, not characters, so the strip is redrawn just when another text
        // is due. The first pass always draws, as the view starts out null. A help text changed in
        // place would not be noticed.
        if (help.data() != shown.data()) show_help(shown = help);
        // A press outside the items ends the menu too, and then there is no choice.
        if (mbuttons != 0) return item_under_pointer(items);
    }
}

} // namespace

int screen_menu(std::span<const menu_item> items) {
    erase_mouse();
    for (const menu_item& item : items) maskto_put_image(gfx_out, item.x1, item.y1, item.image, no_colour);
    draw_mouse();
    // The first poll reads the buttons afresh, so one that is still held counts as a choice. A
    // caller that wants a new press calls debounce() first.
    mbuttons = 0;

    const menu_item* choice = wait_for_choice(items);
    show_help({});
    // The choice is returned as its index, so a menu must stay below 100 items for no_item to be
    // distinct.
    return choice ? choice - items.data() : no_item;
}

} // namespace qrv
