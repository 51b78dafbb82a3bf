/*
 * Examines the game's world for states that sound play should not reach, and names the first flaw
 * found. Small checks each look at one part and return an empty string when nothing is wrong. Some
 * hold between any two weeks, some only after the last fixture, and one compares the players with
 * an earlier copy. These only read the world, whereas the save check writes a file, loads it into
 * the running game and moves the fixture pointer.
 */
#include "soak/world_checks.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

#include "pc/files.h"
#include "world/contracts.h"
#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/save_file.h"
#include "world/world.h"

namespace {

constexpr int youngest = 16;
constexpr int oldest = 35;

// A week's training and a birthday stay far below this, and a wrap is far above it.
constexpr int largest_weekly_change = 100;

std::string about(int club, std::string_view flaw) { return std::string(teams[club].name.view()) + ' ' += flaw; }

// The club is found through the player's slot, so the record must be one of the world's own and
// not of a copy.
std::string about(const player_rec& player, std::string_view flaw) {
    return std::string(player.name.view()) + " of " + about(club_of_slot(player_slot(player)), flaw);
}

// Counting places finds both sides of a mistake: if a club stands where another should, it has 2
// places and the other none. The first of the non-league clubs may still be marked as division
// three.
std::string flaw_in_divisions() {
    std::vector<int> places(num_teams);
    for (const Division division : all_divisions) {
        for (const int club : division_clubs(division)) {
            ++places[club];
            const bool dropped_out = club == nonleague.front() && teams[club].division == Division::three;
            if (teams[club].division != division && !dropped_out) return about(club, "stands in another's division");
        }
    }
    for (int club = 0; club < num_teams; ++club) {
        if (places[club] != 1) return about(club, "is not in exactly one division");
    }
    return {};
}

// The count and the loop together make the pairing one to one: two managers at the same club
// cannot both be the one it names.
std::string flaw_in_managers() {
    if (std::ranges::count(teams, false, [](const team_rec& team) { return team.computer_run; }) != num_managers) {
        return "the managers do not run one club each";
    }
    for (int manager = 0; manager < num_managers; ++manager) {
        const int club = managers[manager].club;
        if (!is_human(club) || teams[club].manager != manager) return about(club, "does not know its manager");
    }
    return {};
}

std::string flaw_in_squads() {
    for (int club = 0; club < num_teams; ++club) {
        const int size = teams[club].squad_size;
        if (size > squad_slots) return about(club, "has too many players");
        for (int slot = 0; slot < squad_slots; ++slot) {
            // Names fill the slots from the front: with 18 players, slots 0 to 17 have one and the
            // rest are empty.
            if (player_slots(club)[slot].name.empty() != (slot >= size)) return about(club, "has a squad with a gap");
        }
        for (const player_rec& player : squad(club)) {
            if (player.age < youngest || player.age > oldest) return about(player, "has an impossible age");
            if (player.contract_years > longest_contract) return about(player, "has an impossible contract");
        }
    }
    return {};
}

// Surnames recur, so a player is known by all that stays with him from his first match to his retirement.
using Identity = std::tuple<int, int, int, Position, std::string_view>;

// Both the name in the identity and the pointer refer into the records given, which must outlive
// this.
struct Known {
    Identity identity;
    const player_rec* player;
};

std::vector<Known> in_order_of_identity(std::span<const player_rec> slots) {
    std::vector<Known> known;
    for (const player_rec& player : slots) {
        if (player.name.empty()) continue;
        const Attributes& has = player.attributes;
        known.push_back({{has.readiness, has.hidden2, has.hidden3, Position{player.position}, player.name}, &player});
    }
    std::ranges::sort(known, {}, &Known::identity);
    return known;
}

std::span<const Known> lookalikes(std::span<const Known> known, const Identity& identity) {
    const auto first = std::ranges::lower_bound(known, identity, {}, &Known::identity);
    return {first, std::ranges::upper_bound(first, known.end(), identity, {}, &Known::identity)};
}

std::string flaw_in_players() {
    const std::vector<Known> known = in_order_of_identity(players);
    for (auto one = known.begin(); one != known.end(); ++one) {
        // Sorting has put equal identities side by side, so the search ends at the first different
        // one. Players may share an identity as long as some attribute differs.
        for (auto other = one + 1; other != known.end() && other->identity == one->identity; ++other) {
            if (other->player->attributes == one->player->attributes) return about(*one->player, "exists twice");
        }
    }
    return {};
}

// Goal totals stop at 255: 250 and 8 more make 255. Points follow from the counts, so 2 wins and a
// draw give 7.
void count_result(LeagueRecord& record, int scored, int conceded) {
    ++record.played;
    ++(scored > conceded ? record.won : scored < conceded ? record.lost : record.drawn);
    record.points = 3 * record.won + record.drawn;
    record.goals_for = std::min(record.goals_for + scored, UINT8_MAX);
    record.goals_against = std::min(record.goals_against + conceded, UINT8_MAX);
}

std::string flaw_in_tables() {
    std::vector<LeagueRecord> records(num_teams);
    for (const fixture_rec& fixture : fixture_list) {
        if (!is_league(fixture.competition) || !fixture.is_played()) continue;
        count_result(records[fixture.home], fixture.home_goals, fixture.away_goals);
        count_result(records[fixture.away], fixture.away_goals, fixture.home_goals);
    }
    for (const Division division : league_divisions) {
        for (const int club : division_clubs(division)) {
            // The bytes are compared, so the recount has to cap its goals as the table does.
            if (std::memcmp(&teams[club].league, &records[club], sizeof(LeagueRecord)) != 0) {
                return about(club, "has a league record that differs from its results");
            }
        }
    }
    return {};
}

std::string flaw_in_calendar() {
    for (int index = 0; index < fixture_count; ++index) {
        const fixture_rec& fixture = fixture_list[index];
        // The pointer divides the list: at 40, fixtures 0 to 39 must be played and the later ones
        // not.
        if (fixture.is_played() != (index < fixture_ptr)) return "a fixture is not played in its week";
        if (fixture.has_both_sides() && fixture.home == fixture.away) return about(fixture.home, "plays itself");
    }
    return {};
}

// Asks the question of each cup in turn, giving it the cup's ties.
std::string flaw_in_each_cup(std::string (*flaw_in_cup)(std::span<const fixture_rec>)) {
    for (int number = 0; number < competition_count; ++number) {
        const auto cup = static_cast<Competition>(number);
        if (!is_cup(cup)) continue;
        // A filtered copy keeps the ties in the order of the list, on which the cup checks rely,
        // and leaves the world as it was.
        std::vector<fixture_rec> ties = fixture_list;
        std::erase_if(ties, [cup](const fixture_rec& tie) { return tie.competition != cup; });
        if (std::string flaw = flaw_in_cup(ties); !flaw.empty()) return flaw;
    }
    return {};
}

std::string flaw_in_ties(std::span<const fixture_rec> ties) {
    for (auto tie = ties.begin(); tie != ties.end() && tie->is_played(); ++tie) {
        // A level tie is caught before its winner is asked for. The loser is then sought in the
        // later ties, played or not.
        if (tie->home_goals == tie->away_goals) return about(tie->home, "has a cup tie that ended level");
        const int loser = tie->opponent_of(tie->winner());
        if (std::any_of(tie + 1, ties.end(), [loser](const fixture_rec& later) { return later.involves(loser); })) {
            return about(loser, "plays on in a cup after losing");
        }
    }
    return {};
}

// The last tie is the final, whose winner has nowhere to go, so the loop stops before it; there
// must be at least one tie. Together with flaw_in_ties() this leaves a single unbeaten side.
std::string flaw_in_winners(std::span<const fixture_rec> ties) {
    for (auto tie = ties.begin(); tie + 1 != ties.end(); ++tie) {
        const int winner = tie->winner();
        if (std::none_of(tie + 1, ties.end(), [winner](const fixture_rec& later) { return later.involves(winner); })) {
            return about(winner, "left a cup unbeaten");
        }
    }
    return {};
}

std::string flaw_in_cups() { return flaw_in_each_cup(flaw_in_ties); }

// A byte that falls from 2 by 3 wraps to 255, a change of 253.
bool could_become(const player_rec& before, const player_rec& now) {
    return std::ranges::equal(before.attributes, now.attributes,
                              [](int was, int is) { return std::abs(is - was) <= largest_weekly_change; });
}

} // namespace

std::string flaw_in_world() {
    for (const auto check : {flaw_in_divisions, flaw_in_managers, flaw_in_squads, flaw_in_players, flaw_in_calendar,
                             flaw_in_tables, flaw_in_cups}) {
        if (std::string flaw = check(); !flaw.empty()) return flaw;
    }
    return {};
}

std::string flaw_in_finished_season() {
    for (const Division division : league_divisions) {
        const auto clubs = division_clubs(division);
        for (const int club : clubs) {
            // In a division of 20 each club must have played 38.
            if (teams[club].league.played != 2 * (clubs.size() - 1)) return about(club, "has not met each rival twice");
        }
    }
    return flaw_in_each_cup(flaw_in_winners);
}

// Players are matched by identity and not by slot, so a change of club makes no difference. One
// without a match is passed as new, and among several lookalikes it is enough that one could have
// become him.
std::string flaw_in_development(std::span<const player_rec> earlier) {
    const std::vector<Known> known = in_order_of_identity(earlier);
    for (const Known& now : in_order_of_identity(players)) {
        const auto before = lookalikes(known, now.identity);
        const auto is_him = [&now](const Known& other) { return could_become(*other.player, *now.player); };
        if (!before.empty() && std::ranges::none_of(before, is_him))
            return about(*now.player, "has a skill that leapt");
    }
    return {};
}

std::string flaw_in_save() {
    constexpr int slot = save_slot_count + 1; // out of the players' reach
    const auto week_start = std::ranges::find(fixture_list, current_week, &fixture_rec::week) - fixture_list.begin();
    const int in_hand = std::exchange(fixture_ptr, static_cast<int>(week_start));

    if (!write_save_file(slot)) return "the game cannot be saved";
    // The first bytes are kept in memory because the second save overwrites the file. They differ
    // from it if loading has lost or altered something that is saved.
    const auto first = pc::read_file(save_file_name(slot));
    if (read_save_file(slot).outcome != LoadOutcome::loaded) return "the loader refuses a save";
    if (!write_save_file(slot) || pc::read_file(save_file_name(slot)) != first)
        return "a loaded game saves differently";

    fixture_ptr = in_hand;
    return {};
}
