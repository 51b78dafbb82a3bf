/*
 * Shows one picture with ten buttons and opens the screen that belongs to the chosen one.
 * information() loops: it draws the picture and the pointer, takes a button from screen_menu() and
 * hands it to follow_button(), which returns when the opened screen does. The picture is then
 * loaded afresh, so the opened screens need not put it back.
 */
#include "screens/information.h"

#include "language/language.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "screens/fixtures.h"
#include "screens/league_tables.h"
#include "screens/manager_history.h"
#include "screens/shooters.h"
#include "screens/top_twenty.h"
#include "world/world.h"

namespace {

// The values are indices into information_buttons, so both lists must keep the same order.
enum InformationButton {
    cup_matches,
    tables,
    own_history,
    top_managers,
    top_attackers,
    top_scorers,
    top_midfielders,
    top_defenders,
    top_keepers,
    leave
};

constexpr std::array<button_rec, 10> information_buttons{{
    {0, 64, 38, 91, translatable("CUP MATCHES")},
    {0, 64, 92, 154, translatable("LEAGUE TABLES")},
    {0, 64, 155, 197, translatable("MANAGER HISTORY")},
    {66, 144, 38, 104, translatable("TOP 20 MANAGERS")},
    {145, 234, 38, 104, translatable("TOP 20 ATTACKERS")},
    {235, 319, 38, 104, translatable("TOP 20 SCORERS")},
    {65, 143, 105, 169, translatable("TOP 20 MIDFIELDERS")},
    {145, 234, 105, 169, translatable("TOP 20 DEFENDERS")},
    {235, 319, 105, 169, translatable("TOP 20 KEEPERS")},
    {262, 316, 175, 196, translatable("EXIT")},
}};

// A button that matches no case falls to debounce(), after which information() draws its picture
// again.
void follow_button(int button) {
    switch (button) {
    case cup_matches:
        return cup_fixtures();
    case tables:
        return league_tables(teams[current_club()].division);
    case own_history:
        return manager_history(current_manager);
    case top_managers:
        return top_twenty(TopTwenty::club_managers);
    case top_attackers:
        return top_twenty(TopTwenty::attackers);
    // The scorers have a screen of their own; the other rankings share top_twenty().
    case top_scorers:
        return shooters();
    case top_midfielders:
        return top_twenty(TopTwenty::midfielders);
    case top_defenders:
        return top_twenty(TopTwenty::defenders);
    case top_keepers:
        return top_twenty(TopTwenty::goalkeepers);
    default:
        return debounce();
    }
}

} // namespace

void information() {
    for (;;) {
        fade_pic_swap("INFORM2.DAT");
        draw_mouse();
        const int button = screen_menu(information_buttons);
        // The pointer goes before the test, so it is off the screen both on leaving and when
        // another screen starts to draw.
        erase_mouse();
        if (button == leave) return;
        follow_button(button);
    }
}
