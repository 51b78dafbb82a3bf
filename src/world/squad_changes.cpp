/*
 * Edits a club's squad in place: line-up order, captaincy and transfer listing. Training markers
 * hold slot numbers, not players, so exchanging two players has to renumber them as well.
 */
#include "world/squad_changes.h"

#include <algorithm>

#include "world/training_markers.h"
#include "world/world.h"

void fix_coaching(int from, int to, int side) {
    for (int skill = 0; skill < skill_count; ++skill) {
        int& marker = training_marker(side, skill);
        // Both directions are settled in one assignment: with from 3 and to 12, a marker of 3
        // becomes 12 and one of 12 becomes 3. Two separate tests would turn the first straight
        // back.
        if (marker == from || marker == to) marker = marker == from ? to : from;
    }
}

void exchange_players(int club, int from, int to, int side) {
    std::swap(squad(club)[from], squad(club)[to]);
    fix_coaching(from, to, side);
}

void choose_captain(int club, int slot) {
    // Clearing the whole squad first leaves one captain, whoever it was before.
    for (player_rec& player : squad(club)) player.captain = false;
    squad(club)[slot].captain = true;
}

void toggle_transfer_listing(int club, int slot) {
    player_rec& player = squad(club)[slot];
    player.transfer_listed = !player.transfer_listed;
}

bool can_replace_injured(int club) {
    const auto is_injured = [](const player_rec& player) { return !player.name.empty() && player.injury_weeks > 0; };
    const auto is_fit = [](const player_rec& player) { return !player.name.empty() && player.injury_weeks == 0; };
    const auto match_squad = player_slots(club).first<match_squad_size>();
    return std::ranges::any_of(match_squad.first<players_on_pitch>(), is_injured) &&
           std::ranges::any_of(match_squad.subspan<players_on_pitch>(), is_fit);
}
