/*
 * Fills the contract form with a player's particulars and waits for one of two buttons. Release
 * passes the player on to fire_player(); the other button simply returns.
 */
#include "screens/player_contract.h"

#include <array>
#include <string>

#include "language/language.h"
#include "platform/menu.h"
#include "screens/contract_form.h"
#include "screens/fire_player.h"
#include "screens/prompt.h"

namespace {

enum ContractButton { release, leave };

// In the order of ContractButton. These buttons carry no text of their own, unlike those of the
// menus.
constexpr std::array<button_rec, 2> contract_buttons{{{218, 248, 160, 193}, {262, 311, 173, 193}}};

} // namespace

void plyr_contract(int club, player_rec& player) {
    show_contract_form({.club = club,
                        .name = player.name,
                        .age = player.age,
                        .term = std::to_string(player.contract_years),
                        .salary = player.salary,
                        // Translators: one sentence in three lines of 128 pixels.
                        .clause = {tr("REFER TO CLUBS GENERAL"), tr("TERMS AND CONDITIONS"), tr("FOR PLAYERS.")}});
    if (choose_button(contract_buttons) == release) fire_player(club, player);
}
