/*
 * Settles how a game begins: from a saved slot or afresh, with which team file, and under which
 * managers' names. Each function draws its own screen, waits for the player and returns his
 * answer; new_or_cont also leaves the slot in load_game, where 0 stands for a new game.
 */
#include "screens/start_menu.h"

#include "language/language.h"
#include "platform/emm.h"
#include "platform/entry.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/notice.h"
#include "screens/prompt.h"
#include "world/manager.h"
#include "world/save_file.h"

namespace {

// Every other button's index is its slot.
constexpr int start_from_scratch = 0;

constexpr std::array<button_rec, 1 + save_slot_count> start_buttons{{
    {113, 196, 81, 100, translatable("START FROM SCRATCH")},
    {88, 119, 138, 161, translatable("LOAD GAME 1")},
    {121, 150, 138, 161, translatable("LOAD GAME 2")},
    {153, 182, 138, 161, translatable("LOAD GAME 3")},
    {185, 215, 138, 161, translatable("LOAD GAME 4")},
}};

constexpr int name_line_height = 22;

} // namespace

bool new_or_cont() {
    display_lbm("START.DAT");
    draw_mouse();
    const int button = choose_button(start_buttons);
    erase_mouse();
    // Button 3 gives slot 3 if that file exists and otherwise 0; button 0 gives 0 without looking
    // for a file.
    load_game = button != start_from_scratch && file_exists(save_file_name(button)) ? button : 0;
    return load_game != 0;
}

std::string_view choose_team_file() {
    open_notice();
    print_centred16by16(75, tr("ORIGINAL TEAMS"));
    print_centred16by16(115, tr("CUSTOM TEAMS"));
    wait_left_press();
    erase_mouse();
    // Only the height of the click counts, so it need not hit a caption.
    return my < screen_height / 2 ? "SOCCER.DAT" : "CUSTOM.DAT";
}

std::vector<std::string> enter_names() {
    open_notice();
    print_centred16by16(14, tr("enter names"));
    print_text(10, 190, tr("press return to start"), white);

    std::vector<std::string> names;
    while (names.size() < max_managers) {
        save_screen(screen_bank);
        std::string name = input_string(32, 57 + name_line_height * std::ssize(names), PersonName::longest);
        if (!name.empty()) {
            names.push_back(std::move(name));
        } else if (!names.empty()) {
            // An empty entry ends the list once it holds a name; before that, the same line is
            // asked for again.
            break;
        }
    }
    return names;
}
