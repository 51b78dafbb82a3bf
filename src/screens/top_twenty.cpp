/*
 * Shows the best twenty players of a position, or the best managers, in one division. open_list
 * puts the matching picture in picture_bank, and top_20_stat restores it before each ranking,
 * which wipes the previous list. A division tab therefore needs only top_20_stat, while the return
 * from an auction goes through open_list again.
 */
#include "screens/top_twenty.h"

#include "platform/emm.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/division_tabs.h"
#include "screens/top_list.h"
#include "world/formulas.h"
#include "world/world.h"

namespace {

// The list's button comes directly after the tabs, whose last index is exit_tab.
enum TopButton { open_player = exit_tab + 1 };

constexpr auto top_buttons = with_division_tabs(
    {translatable("PREMIER"), translatable("DIVISION 1"), translatable("DIVISION 2"), translatable("DIVISION 3")},
    button_rec{8, 181, 33, 172, translatable("VIEW")});

// Indexed by TopTwenty, so the order must match it.
constexpr std::array top_player_text{translatable("TOP GOALKEEPERS"), translatable("TOP DEFENDERS"),
                                     translatable("TOP MIDFIELDERS"), translatable("TOP ATTACKERS"),
                                     translatable("TOP MANAGERS")};

constexpr int club_right = 178;

std::string_view picture_for(TopTwenty kind) {
    if (kind == TopTwenty::goalkeepers) return "TOPGOAL2.DAT";
    return kind == TopTwenty::club_managers ? "TOPMAN.DAT" : "TOPDEF2.DAT";
}

void print_player(int slot, int y, int ink) {
    print_top_names(y, ink, players[slot].name, club_of_slot(slot), club_right);
}

// An entry here is a club, not a player's slot. That is why top_twenty tests the kind before it
// calls approach_top_player, which would look the number up among the players.
void print_manager(int club, int y, int ink) {
    print_top_names(y, ink, teams[club].manager_name, club, club_right);
    print_text(186, y, std::to_string(get_salary(club)), ink);
}

void open_list(Division division, TopTwenty kind) {
    cut_to_picture(picture_bank, picture_for(kind));
    top_20_stat(division, kind);
}

} // namespace

void top_twenty(TopTwenty kind) {
    Division division = teams[current_club()].division;
    open_list(division, kind);
    for (int button = 0; (button = screen_menu(top_buttons)) != exit_tab;) {
        if (const std::optional<Division> chosen = division_of_tab(button)) {
            division = *chosen;
            top_20_stat(division, kind);
        } else if (button == open_player && kind != TopTwenty::club_managers && approach_top_player()) {
            // Reached only if an auction was opened; a click on an empty row leaves the screen
            // alone.
            open_list(division, kind);
        }
        debounce();
    }
    erase_mouse();
}

void top_20_stat(Division division, TopTwenty kind) {
    restore_screen(picture_bank);
    print_string16by16(8, 6, tr(top_player_text[index_of(kind)]));
    if (kind == TopTwenty::club_managers) {
        print_top_list([&] { return best_managers(division); }, print_manager);
    } else {
        // The cast relies on the first four kinds sharing their numbers with the positions;
        // club_managers, which is 4, has been dealt with above.
        print_top_list([&] { return best_players(division, static_cast<Position>(kind)); }, print_player);
    }
}
