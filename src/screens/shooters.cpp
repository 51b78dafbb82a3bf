/*
 * Runs the table of top scorers, where tabs choose the division, one button switches between goals
 * and goal ratio, and a click on a row can lead to the player. The division and the order live in
 * shooters() and are handed to top_20_shooters at each drawing, which starts from the clean
 * picture in picture_bank. open_scorers loads that picture, so it must run before the first
 * drawing.
 */
#include "screens/shooters.h"

#include "pc/timer.h"
#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/division_tabs.h"
#include "screens/top_list.h"
#include "world/texts.h"
#include "world/world.h"

namespace {

// These continue the numbering after the tabs and the exit, so the two buttons passed last to
// with_division_tabs must stay in this order.
enum ScorerButton { change_order = exit_tab + 1, open_player };

// The last button takes in the whole of the last row, or the cursor keys could step over it.
constexpr auto scorer_buttons =
    with_division_tabs({translatable("PREMIER SCORERS"), translatable("DIVISION 1 SCORERS"),
                        translatable("DIVISION 2 SCORERS"), translatable("DIVISION 3 SCORERS")},
                       button_rec{286, 319, 0, 19, translatable("CHANGE SORT METHOD")},
                       button_rec{8, 228, 33, 172, translatable("VIEW PLAYER")});

constexpr int heading_ink = 59;

void print_scorer(int slot, int y, int ink) {
    const player_rec& player = players[slot];
    print_top_names(y, ink, player.name, club_of_slot(slot), 181);
    // The columns are aligned by their right edges, so units stand under units whatever the number
    // of digits.
    print_text_right(207, y, std::to_string(player.season_goals), ink);
    print_text_right(233, y, std::to_string(player.season_appearances), ink);
    print_text_right(259, y, std::to_string(goal_ratio(player)), ink);
}

void open_scorers(Division division, ScorerOrder order) {
    cut_to_picture(picture_bank, "TOPSCORE.DAT");
    top_20_shooters(division, order);
}

} // namespace

void shooters() {
    Division division = teams[current_club()].division;
    ScorerOrder order = ScorerOrder::goals;
    open_scorers(division, order);
    for (int button = 0; (button = screen_menu(scorer_buttons)) != exit_tab;) {
        if (const std::optional<Division> chosen = division_of_tab(button)) {
            division = *chosen;
            top_20_shooters(division, order);
        } else if (button == change_order) {
            order = order == ScorerOrder::goals ? ScorerOrder::ratio : ScorerOrder::goals;
            top_20_shooters(division, order);
        } else if (button == open_player && approach_top_player()) {
            // Loads the picture again as well, where the other branches need only a new ranking
            // over the one in the bank. The division and order chosen before are kept.
            open_scorers(division, order);
        }
        debounce();
    }
    pc::delay(exit_pause_ms);
    erase_mouse();
}

void top_20_shooters(Division division, ScorerOrder order) {
    restore_screen(picture_bank);
    print_text(9, 18, tr(division_names[index_of(division)]), heading_ink);
    print_text_right(319, 21, order == ScorerOrder::ratio ? tr("GOAL RATIO") : tr("GOALS"), heading_ink);
    // The ranking goes in as a function, so print_top_list decides when it is worked out. It
    // refers to this call's parameters and must not be kept after the return.
    print_top_list([&] { return best_scorers(division, order); }, print_scorer);
}
