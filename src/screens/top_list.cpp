/*
 * Draws a ranked list and turns a click on it into an approach for a player. The caller supplies
 * the ranking and the printing of a row; the result stays in top_twenty_store, which
 * approach_top_player reads later. The store must therefore still hold the list on show, and its
 * entries must be player slots, when a click is followed.
 */
#include "screens/top_list.h"

#include "language/language.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "screens/approach.h"
#include "screens/lettering.h"
#include "screens/list_rows.h"
#include "world/world.h"

namespace {

constexpr ListRows top_rows{33, 7};
constexpr int text_drop = 1;
// The ink changes with the row, from 60 at the top to 79 in the twentieth.
constexpr int first_row_ink = 60;

void rank_under_notice(const std::function<TopList()>& rank) {
    constexpr int x = 65;
    constexpr int y = 83;
    const std::string_view notice = tr("SORTING ...");
    // The background is kept before the notice covers it, and put back once the ranking is done.
    const image_block under_notice = get_image(x, y, x + prop_string_length(notice), y + prop_glyph_height);
    print_text(x, y, notice, white);
    top_twenty_store = rank();
    put_image(x, y, under_notice);
}

} // namespace

void print_top_list(const std::function<TopList()>& rank, const std::function<void(int, int, int)>& print_entry) {
    rank_under_notice(rank);
    for (int row = 0; row < top_list_size; ++row) {
        const int y = top_rows.y_of(row) + text_drop;
        const int ink = first_row_ink + row;
        print_text_right(21, y, std::to_string(row + 1), ink);
        if (top_twenty_store[row] != no_entry) print_entry(top_twenty_store[row], y, ink);
    }
}

// The club's name is kept whole and the person's gives way. With club_right at 178 and a club name
// 60 pixels wide, 90 pixels are left for the person.
void print_top_names(int y, int ink, std::string_view person, int club, int club_right) {
    constexpr int person_x = 26;
    constexpr int gap = 2;
    // A name that a manager has typed can be longer than any in the team files.
    const int room = club_right - prop_string_length(teams[club].name) - gap - person_x;
    while (!person.empty() && prop_string_length(person) > room) person.remove_suffix(1);
    print_text(person_x, y, person, ink);
    print_text_right(club_right, y, teams[club].name, ink);
}

bool approach_top_player() {
    const std::optional<int> row = top_rows.row_at(my, top_list_size);
    // A pointer outside the rows counts as an empty row.
    const int slot = row ? top_twenty_store[*row] : no_entry;
    if (slot == no_entry) return false;
    approach(players[slot], club_of_slot(slot));
    return true;
}
