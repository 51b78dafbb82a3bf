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

int preset_for(std::span<const player_rec> eleven) {
    std::array<int, position_count> lines{};
    for (const player_rec& player : eleven) lines[index_of(player.position)] += primary_average(player);
    const auto fits = [&](const FormationRule& rule) {
        const int middle = lines[index_of(rule.middle)];
        return lines[index_of(rule.weakest)] <= middle && middle <= lines[index_of(rule.strongest)];
    };
    return std::ranges::find_if(formation_rules, fits)->preset;
}

void reshuffle(std::span<player_rec> eleven) {
    for (int swaps = chance(most_swaps + 1); swaps > 0; --swaps) {
        const int a = chance(players_on_pitch);
        int b = a;
        while (b == a || std::abs(b - a) > furthest_swap) b = chance(players_on_pitch);
        if (std::max(a, b) < std::ssize(eleven)) std::swap(eleven[a], eleven[b]);
    }
}

// The order that compare_player_stats gives, with each player's average worked out once.
void sort_best_first(std::span<player_rec> members) {
    struct Ranked {
        int average;
        int slot;
    };
    std::array<Ranked, squad_slots> ranks{};
    const auto ranked = std::span(ranks).first(members.size());
    for (std::size_t slot = 0; slot < members.size(); ++slot)
        ranked[slot] = {primary_average(members[slot]), static_cast<int>(slot)};
    insertion_sort(ranked, [](const Ranked& a, const Ranked& b) { return three_way(b.average, a.average); });

    std::array<player_rec, squad_slots> sorted;
    for (std::size_t place = 0; place < members.size(); ++place) sorted[place] = members[ranked[place].slot];
    std::ranges::copy(std::span(sorted).first(members.size()), members.begin());
}

void put_keeper_in_goal(std::span<player_rec> members) {
    const auto keeper = std::ranges::find_if(members, [](const player_rec& p) { return p.position == goalkeeper; });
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
    const auto eleven = members.first(std::min<std::size_t>(members.size(), players_on_pitch));
    sort_best_first(members);
    insertion_sort(eleven, compare_player_types);
    teams[club].formation = is_human(club) ? 0 : preset_for(eleven);
    reshuffle(eleven);
    put_keeper_in_goal(members);
}
