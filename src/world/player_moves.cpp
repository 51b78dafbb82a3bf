/*
 * Runs the computer clubs' transfers, the first filling of the transfer list and the release of
 * players. The weekly run goes through the squads and either calls back for a human club's listed
 * player or draws a buyer for a computer club's. A released man goes to the smallest squad of his
 * division instead. All these moves end in move_player(), which shifts the squad's records, so a
 * player reference must not be taken for the same man afterwards.
 */
#include "world/player_moves.h"

#include <optional>

#include "world/chance.h"
#include "world/players.h"
#include "world/world.h"

namespace {

// In percent.
constexpr int active_week_rate = 25;
constexpr int computer_sale_rate = 10;
constexpr int buyer_rate = 7;
constexpr int interest_rate = 40;

constexpr int smallest_selling_squad = 16;
constexpr int smallest_firing_squad = 15;
constexpr int largest_squad_for_cast_offs = 20;

bool can_spare_a_player(int club) { return teams[club].squad_size >= smallest_selling_squad; }

void list_random_player(int club) {
    // The draw may fall on a man who is listed already, and then the list does not grow.
    const auto members = squad(club);
    if (!members.empty()) members[chance(std::ssize(members))].transfer_listed = true;
}

// Any club of the division may come up, the seller itself and human managers' too.
std::optional<int> draw_buyer(Division division) {
    // Clubs are asked in order and the first to roll under 7 wins, so a later club gets a turn
    // only if the earlier ones decline.
    for (int club = 0; club < league_circle; ++club) {
        if (chance(100) < buyer_rate && teams[club].division == division) return club;
    }
    return std::nullopt;
}

void try_to_sell(player_rec& player, int club) {
    const std::optional<int> buyer = draw_buyer(teams[club].division);
    if (!buyer) return;
    move_player(player, club, *buyer);
    // The squad has shrunk by now: a seller that had 16 is down to 15 and lists nobody new.
    if (can_spare_a_player(club)) list_random_player(club);
}

} // namespace

void start_trans() {
    for (int club = 0; club < league_club_count; ++club) list_random_player(club);
}

void run_weekly_transfers(const std::function<void(player_rec&, int)>& on_interest) {
    if (current_week == 0 || chance(100) >= active_week_rate || current_week >= transfer_deadline_week) return;
    for (int club = 0; club < league_circle; ++club) {
        // Whoever moves up into a sold player's slot is passed over this week.
        for (int slot = 0; slot < teams[club].squad_size; ++slot) {
            // Looked up afresh on each turn, because a sale shifts the records behind this slot
            // and shortens the squad.
            player_rec& player = squad(club)[slot];
            if (!can_spare_a_player(club) || !player.transfer_listed) continue;
            if (is_human(club)) {
                if (chance(100) < interest_rate) on_interest(player, club);
            } else if (chance(100) < computer_sale_rate) {
                try_to_sell(player, club);
            }
        }
    }
}

void move_to_emptiest_rival(player_rec& player, int club, int largest_squad) {
    int taker = out_of_the_game;
    // One above the limit, so that a squad of exactly `largest_squad` still qualifies. With 20, a
    // rival with 20 players can take him and one with 21 cannot. Of equal squads the first found
    // wins.
    int fewest = largest_squad + 1;
    for (int rival = 0; rival < league_circle; ++rival) {
        if (rival == club || teams[rival].division != teams[club].division) continue;
        if (teams[rival].squad_size < fewest) {
            taker = rival;
            fewest = teams[rival].squad_size;
        }
    }
    move_player(player, club, taker);
}

Release release_player(int manager, int club, player_rec& player) {
    if (teams[club].squad_size < smallest_firing_squad) return Release::too_few_players;
    // Worked out before the move, after which `player` names the next man. A salary of 20,000 with
    // 3 years left costs 60,000.
    const Money cost = Money{player.salary} * player.contract_years;
    if (get_available_cash(manager) < cost) return Release::too_little_cash;
    managers[manager].week_purchases = saturating_add(managers[manager].week_purchases, cost);
    move_to_emptiest_rival(player, club, largest_squad_for_cast_offs);
    return Release::done;
}
