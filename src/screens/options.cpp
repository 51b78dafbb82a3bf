/*
 * Draws the options with the icon for the highlights, and stays until a button other than the
 * switch is chosen. The switch changes anims_on at once, while the choice that ends the screen is
 * turned into quit_flag after the loop.
 */
#include "screens/options.h"

#include "language/language.h"
#include "platform/failure.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "world/run_options.h"

namespace {

// The order matters: the save slots come first, and what lies above leave keeps the screen open.
enum OptionsButton { first_slot, last_slot = 3, exit_unsaved, leave, switch_highlights };

constexpr std::array<button_rec, 7> options_buttons{{
    {19, 48, 89, 108, translatable("SAVE TO BANK 1")},
    {51, 80, 89, 108, translatable("SAVE TO BANK 2")},
    {83, 112, 89, 108, translatable("SAVE TO BANK 3")},
    {115, 144, 89, 108, translatable("SAVE TO BANK 4")},
    {76, 184, 136, 151, translatable("NO SAVE EXIT")},
    {270, 319, 180, 199, translatable("LEAVE OPTIONS")},
    {170, 212, 80, 219, translatable("ANIMS ON OR OFF")},
}};

enum Icon { highlights_on, highlights_off, icon_count };

void draw_switch(const std::vector<image_block>& icons) {
    put_image(170, 80, icons[anims_on ? highlights_on : highlights_off]);
}

} // namespace

void options() {
    const auto icons = load_images("OPTICONS.DAT", icon_count);
    // The icons are needed for drawing the switch, so a failed load ends the program here.
    if (!icons) exit_with_message(tr("UNABLE TO OPEN OPTION ICONS"));

    fade_pic_swap("OPTIONS.DAT", no_fade);
    draw_switch(*icons);
    draw_mouse();
    fade_up256();

    int button = no_button;
    while ((button = screen_menu(options_buttons)) > leave) {
        if (button != switch_highlights) continue;
        anims_on = !anims_on;
        draw_switch(*icons);
        debounce();
    }
    // Slots count from 0 and quit_flag from 1: the third button, index 2, sets 3. Plain leaving
    // keeps quit_flag as it was.
    if (button <= last_slot) quit_flag = button - first_slot + 1;
    if (button == exit_unsaved) quit_flag = quit_without_saving;
    erase_mouse();
}
