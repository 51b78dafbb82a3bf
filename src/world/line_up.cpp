#include "world/line_up.h"

#include <algorithm>
#include <cstdlib>

#include "world/chance.h"
#include "world/formulas.h"
#include "world/ordering.h"
#include "world/world.h"

namespace {

using enum Position;

struct FormationRule {
    Position weakest, middle, strongest;
    int preset;
};

// The first that fits is taken.
constexpr std::array<FormationRule, 6> formation_rules{{
    {defender, midfielder, attacker, 0},
    {defender, attacker, midfielder, 3},
    {midfielder, defender, attacker, 2},
    {midfielder, attacker, defender, 4},
    {attacker, midfielder, defender, 5},
    {attacker, defender, midfielder, 7},
}};

constexpr int most_swaps = 3;
constexpr int furthest_swap = 2;

// What the choice looks at: each player's average, worked out once, his position and his slot. The squad is sorted
// and shuffled as this list, and the records are moved once at the end. Sorting the records themselves takes 0.65
// microseconds a club instead of 0.37, and a league match between two computer clubs about 2 % longer.
struct Candidate {
    int average;
    Position position;
    std::uint8_t slot;
};

int preset_for(std::span<const Candidate> eleven) {
    std::array<int, position_count> lines{};
    for (const Candidate& player : eleven) lines[index_of(player.position)] += player.average;
    const auto fits = [&](const FormationRule& rule) {
        const int middle = lines[index_of(rule.middle)];
        return lines[index_of(rule.weakest)] <= middle && middle <= lines[index_of(rule.strongest)];
    };
    return std::ranges::find_if(formation_rules, fits)->preset;
}

void reshuffle(std::span<Candidate> eleven) {
    for (int swaps = chance(most_swaps + 1); swaps > 0; --swaps) {
        const int a = chance(players_on_pitch);
        int b = a;
        while (b == a || std::abs(b - a) > furthest_swap) b = chance(players_on_pitch);
        if (std::max(a, b) < std::ssize(eleven)) std::swap(eleven[a], eleven[b]);
    }
}

void put_keeper_in_goal(std::span<Candidate> members) {
    const auto keeper = std::ranges::find(members, goalkeeper, &Candidate::position);
    if (keeper != members.end()) std::swap(members.front(), *keeper);
}

} // namespace

int compare_player_stats(const player_rec& a, const player_rec& b) {
    return three_way(primary_average(b), primary_average(a));
}

int compare_player_types(const player_rec& a, const player_rec& b) {
    return three_way(index_of(a.position), index_of(b.position));
}

void select_computer_team(int club) {
    const auto members = squad(club);
    std::array<Candidate, squad_slots> list;
    const auto candidates = std::span(list).first(members.size());
    for (std::size_t slot = 0; slot < members.size(); ++slot)
        candidates[slot] = {primary_average(members[slot]), members[slot].position, static_cast<std::uint8_t>(slot)};
    const auto eleven = candidates.first(std::min<std::size_t>(candidates.size(), players_on_pitch));

    // The best first, then the eleven from the goalkeeper to the attackers, in the orders of compare_player_stats and
    // compare_player_types. Equal players keep their order in both.
    insertion_sort(candidates, [](const Candidate& a, const Candidate& b) { return three_way(b.average, a.average); });
    insertion_sort(eleven, [](const Candidate& a, const Candidate& b) {
        return three_way(index_of(a.position), index_of(b.position));
    });
    teams[club].formation = is_human(club) ? 0 : preset_for(eleven);
    reshuffle(eleven);
    put_keeper_in_goal(candidates);

    std::array<player_rec, squad_slots> ordered;
    for (std::size_t place = 0; place < members.size(); ++place) ordered[place] = members[candidates[place].slot];
    std::ranges::copy(std::span(ordered).first(members.size()), members.begin());
}
