/*
 * Lets a manager swap players in the match squad and counts the substitutions he has left.
 * select_players_LITE() handles the buttons, and move_row() takes the clicked row, asks for a
 * second one and swaps the two. The club's squad and the caller's entries change together, and the
 * remaining number goes back to the caller.
 */
#include <algorithm>
#include <array>

#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/lettering.h"
#include "screens/player_list.h"
#include "screens/squad.h"
#include "world/fixtures.h"
#include "world/squad_changes.h"
#include "world/world.h"

namespace {

enum MatchSquadButton { leave, player_rows };

constexpr std::array<button_rec, 2> match_squad_buttons{
    {{259, 319, 165, 199, translatable("EXIT")}, player_list_button}};

constexpr int reminder_x = 10;
constexpr int reminder_y = 182;

// The spare goalkeeper may take row 0 alone, the goalkeeper's place. Others may go to any filled
// row of the team on the pitch, so a list of 9 players offers 9 rows.
int ask_place_for(int row, const PlayerList& list) {
    const int places = row == spare_goalkeeper_slot ? 1 : std::min(list.count, players_on_pitch);
    return ask_row(row < players_on_pitch ? tr("MOVE TO ...") : tr("SUB TO ..."), places, RowReach::names);
}

// Returns how many substitutions are left.
int move_row(int from, const PlayerList& list, int subs_left, std::span<squad_rec, squad_slots> entries) {
    const bool from_bench = from >= players_on_pitch;
    // Empty rows do nothing, nor does the bench once the substitutions are used up. Players on the
    // pitch may still change places, at no cost.
    if (from >= list.count || (from_bench && subs_left <= 0)) return subs_left;

    const int to = ask_place_for(from, list);
    exchange_players(list.club, from, to, list.side);
    // Both arrays are indexed by slot, so the entries must follow the exchange or they would
    // belong to the wrong players.
    std::swap(entries[from], entries[to]);
    return from_bench ? subs_left - 1 : subs_left;
}

} // namespace

int select_players_LITE(int manager, int subs_left, std::span<squad_rec, squad_slots> entries) {
    const int club = managers[manager].club;
    // The count stops at match_squad_size, which keeps the reserves out of the list.
    const PlayerList list{.club = club,
                          .count = std::min<int>(teams[club].squad_size, match_squad_size),
                          .side = current_fixture().home == club ? 0 : 1};
    open_player_list("SQADLITE.DAT", list);
    // Saved before any reminder is printed, so that the next click on a row can wipe it away.
    const image_block under_reminder =
        get_image(reminder_x, reminder_y, screen_width - 1, reminder_y + prop_glyph_height - 1);

    for (;;) {
        switch (screen_menu(match_squad_buttons)) {
        case player_rows:
            subs_left = move_row(row_under_pointer(), list, subs_left, entries);
            put_image(reminder_x, reminder_y, under_reminder);
            show_player_list(true, list);
            debounce();
            break;
        case leave:
            // Leaving is refused while a substitution is left and an injured player can be
            // replaced.
            if (subs_left <= 0 || !can_replace_injured(club)) return subs_left;
            print_text(reminder_x, reminder_y, tr("REPLACE INJURED PLAYER WITH SUBSTITUTE"), white);
            break;
        default:
            // Without a click just the panel is drawn again, to follow the pointer; the rows have
            // not changed.
            show_player_list(false, list);
        }
    }
}
