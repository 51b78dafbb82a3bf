#include "screens/fire_player.h"

#include "language/language.h"
#include "platform/graph.h"
#include "screens/lettering.h"
#include "screens/notice.h"
#include "world/manager.h"
#include "world/player_moves.h"

namespace {

void print_refusal(std::string_view first_line, std::string_view second_line, int paper) {
    print_colstringprop(20, 170, first_line, paper, black);
    print_colstringprop(20, 178, second_line, paper, black);
}

} // namespace

void fire_player(int club, player_rec& player, int paper) {
    switch (release_player(current_manager, club, player)) {
    case Release::too_few_players:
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
