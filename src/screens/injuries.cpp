/*
 * Prints the injured players of the current club with their weeks to recovery over a picture, then
 * fades up and waits. The page is finished before the fade-up.
 */
#include "screens/injuries.h"

#include <string>

#include "language/language.h"
#include "platform/graph.h"
#include "screens/lettering.h"
#include "screens/notice.h"
#include "world/world.h"

namespace {

constexpr int name_x = 24;
constexpr int weeks_x = 114;
constexpr int first_row_y = 61;
constexpr int row_height = 8;

} // namespace

void show_injuries() {
    fade_pic_swap("NURSE.DAT", no_fade);
    print_text(name_x, 43, tr("CURRENT INJURY STATUS ..."), black);
    print_text(name_x, 52, tr("PLAYER"), black);
    print_text(weeks_x, 52, tr("WEEKS TO RECOVERY"), black);

    // Also tells whether anything was printed: y moves on only for an injured player, so an
    // unchanged y means none.
    int y = first_row_y;
    for (const player_rec& player : squad(current_club())) {
        if (player.injury_weeks == 0) continue;
        print_text(name_x, y, player.name, black);
        print_text(weeks_x, y, std::to_string(player.injury_weeks), black);
        y += row_height;
    }
    if (y == first_row_y) print_text(name_x, y, tr("NO INJURIES"), black);

    fade_up256();
    wait_with_pointer();
}
