/*
 * Runs the current manager's squad screen until he leaves or goes to the match, which is the value
 * returned. Each pass takes one answer from the menu, fetches the squad as it now stands, acts on
 * it and shows the list again. Sub-screens go through visit, which draws the whole screen afresh
 * afterwards, while moving a player, naming a captain or listing someone for transfer happens on
 * the screen itself.
 */
#include "screens/squad.h"

#include <array>

#include "platform/mouse.h"
#include "screens/formation.h"
#include "screens/injuries.h"
#include "screens/player_contract.h"
#include "screens/player_list.h"
#include "screens/transfers.h"
#include "screens/view_team.h"
#include "world/fixtures.h"
#include "world/squad_changes.h"
#include "world/world.h"

namespace {

// The menu answers with an index into squad_buttons, so both must keep the same order.
enum SquadButton {
    adjust_formation,
    open_transfers,
    view_opponents,
    open_injuries,
    leave,
    player_rows,
    view_contract,
    name_captain,
    list_for_transfer,
    go_to_match
};

constexpr std::array<button_rec, 10> squad_buttons{{
    {268, 315, 28, 56, translatable("ADJUST FORMATION")},
    {264, 319, 58, 91, translatable("TRANSFERS")},
    {259, 319, 98, 125, translatable("VIEW OPPONENTS")},
    {261, 306, 131, 157, translatable("INJURIES")},
    {259, 319, 165, 199, translatable("EXIT")},
    player_list_button,
    {206, 230, 126, 156, translatable("VIEW CONTRACT")},
    {142, 189, 128, 144, translatable("CHOOSE CAPTAIN")},
    {146, 182, 151, 187, translatable("TRANSFER PLAYER")},
    {197, 234, 162, 191, translatable("PLAY MATCH")},
}};

// Made afresh for every step, since a sub-screen may change the squad's size.
PlayerList whole_squad() { return {current_club(), teams[current_club()].squad_size, last_venue(current_club())}; }

void draw_squad_screen() { open_player_list("SQUAD2.DAT", whole_squad()); }

// The squad is read only after the sub-screen returns, so the new drawing has the size that the
// visit left.
void visit(void (*screen)()) {
    screen();
    draw_squad_screen();
}

// visit takes a function without arguments, so this one and show_contract supply them from the
// current state.
void show_opponents() { view_team(current_fixture().opponent_of(current_club()), TeamView::view_only); }

void show_contract() { plyr_contract(current_club(), squad(current_club())[detailed_plyr]); }

void move_row(int from, const PlayerList& list) {
    // A click below the last name gives a row that holds no player, and nothing is moved.
    if (from >= list.count) return;
    exchange_players(list.club, from, ask_row(tr("MOVE TO ..."), list.count, RowReach::names), list.side);
}

void change_player(void (*change)(int club, int slot), std::string_view prompt, const PlayerList& list) {
    // An empty squad has no row that could answer the prompt, so it is not asked.
    if (list.count > 0) change(list.club, ask_row(prompt, list.count, RowReach::whole_row));
}

} // namespace

bool select_players() {
    draw_squad_screen();
    for (;;) {
        const int choice = screen_menu(squad_buttons);
        // Fetched after the menu returns and used for this one choice only.
        const PlayerList list = whole_squad();
        switch (choice) {
        case adjust_formation:
            visit(formation);
            break;
        case open_transfers:
            visit(transfers);
            break;
        case view_opponents:
            visit(show_opponents);
            break;
        case open_injuries:
            visit(show_injuries);
            break;
        case view_contract:
            // detailed_plyr is shared with other screens and may lie past the end of a squad that
            // has shrunk. show_contract uses it as an index without a check of its own.
            if (detailed_plyr < list.count) visit(show_contract);
            break;
        case player_rows:
            move_row(row_under_pointer(), list);
            break;
        case name_captain:
            change_player(choose_captain, tr("CLICK NEW CAPTAIN"), list);
            break;
        case list_for_transfer:
            change_player(toggle_transfer_listing, tr("SELECT PLAYER"), list);
            break;
        case leave:
            return false;
        case go_to_match:
            return true;
        }
        // Runs on idle passes too, with false as its first argument. The squad is fetched once
        // more because the choice above may have changed it.
        show_player_list(choice != no_button, whole_squad());
        if (choice != no_button) debounce();
    }
}
