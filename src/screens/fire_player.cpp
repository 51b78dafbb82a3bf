#include "screens/fire_player.h"

#include "language/language.h"
#include "platform/graph.h"
#include "screens/lettering.h"
#include "screens/notice.h"
#include "world/manager.h"
#include "world/player_moves.h"

namespace {

void print_refusal(std::string_view first_line, std::string_view second_line, int paper) {
    // Large enough to hide the line that the renewal screen has there.
    if (paper != no_colour) filled_rectangle(10, 167, 157, 185, paper);
    print_text(20, 170, first_line, black);
    print_text(20, 178, second_line, black);
}

} // namespace

void fire_player(int club, player_rec& player, int paper) {
    switch (release_player(current_manager, club, player)) {
    case Release::too_few_players:
        // Translators: one sentence in two lines of 140 pixels, like the next pair.
        print_refusal(tr("NOT ENOUGH PLAYERS"), tr("ON TEAM TO FIRE ONE"), paper);
        break;
    case Release::too_little_cash:
        print_refusal(tr("NOT ENOUGH CASH TO"), tr("PAY OFF HIS CONTRACT"), paper);
        break;
    case Release::done:
        break;
    }
    wait_with_pointer();
}
