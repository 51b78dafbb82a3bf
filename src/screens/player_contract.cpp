#include "screens/player_contract.h"

#include <array>
#include <string>

#include "language/language.h"
#include "platform/graph.h"
#include "platform/menu.h"
#include "screens/fire_player.h"
#include "screens/lettering.h"
#include "screens/prompt.h"
#include "world/world.h"

namespace {

enum ContractButton { release, leave };

constexpr std::array<button_rec, 2> contract_buttons{{{218, 248, 160, 193}, {262, 311, 173, 193}}};

} // namespace

void plyr_contract(int club, player_rec& player) {
    fade_pic_swap("CONTRACT.DAT");
    print_text(20, 74, teams[club].name, black);
    print_text(95, 85, player.name, black);
    print_text(43, 94, std::to_string(player.age), black);
    print_text(68, 104, std::to_string(player.contract_years), black);
    print_text(115, 115, std::to_string(weekly_share(player.salary)), black);
    print_text(34, 143, tr("REFER TO CLUBS GENERAL"), black);
    print_text(34, 151, tr("TERMS AND CONDITIONS"), black);
    print_text(34, 159, tr("FOR PLAYERS."), black);

    if (choose_button(contract_buttons) == release) fire_player(club, player);
}
