/*
 * Scans the world's players slot by slot and collects the slots of those who pass the limits, one
 * page of results at a time.
 */
#include "world/search.h"

#include "world/formulas.h"
#include "world/world.h"

namespace {

bool passes(const player_rec& player, const TransferSearchLimits& limits) {
    if (!limits.age.contains(player.age)) return false;
    if (limits.position != any_position && limits.position != index_of(player.position)) return false;
    for (int skill = 0; skill < skill_count; ++skill) {
        if (!limits.skills[skill].contains(player.attributes[skill])) return false;
    }
    return player_value(player, neutral_judgement, Valuation::marked_up) <= limits.max_price;
}

} // namespace

std::vector<int> find_players(const TransferSearchLimits& limits, bool listed_only, int skip, int count) {
    std::vector<int> found;
    for (const player_rec& player : players) {
        // Tested before a player is looked at, so a count of 0 gives an empty list.
        if (std::ssize(found) == count) break;
        if (player.name.empty() || (listed_only && !player.transfer_listed) || !passes(player, limits)) continue;
        // Only players who pass use up the skip: skip 10 and count 5 return the 11th to the 15th
        // match.
        if (skip > 0) {
            --skip;
        } else {
            found.push_back(player_slot(player));
        }
    }
    return found;
}
