/*
 * Carries the world from one season to the next: players age, decline or retire, clubs change
 * divisions, and the season's counts are wiped. Promotion reads the division arrays as final
 * tables, so they must be sorted first; it then clears the league records on which that sort
 * rests. A coach learns from his training count, so prepare_next_season has to run before
 * reset_season sets that count to zero.
 */
#include "world/close_season.h"

#include <algorithm>

#include "world/chance.h"
#include "world/divisions.h"
#include "world/formulas.h"
#include "world/play_offs.h"
#include "world/players.h"
#include "world/world.h"

namespace {

constexpr int last_prime_age = 29;
constexpr int yearly_decline = 2;
constexpr int retirement_age = 36;
constexpr int youngest_successor = 18;
constexpr int successor_ages = 4;
constexpr int smallest_human_squad_for_successors = 20;

constexpr int coach_drift_divisor = 10;
constexpr float opening_support = 1;

// From divisions one, two and three; the winners of the play-offs follow them.
constexpr std::array<int, play_off_divisions> promoted_outright{2, 2, 3};

void decline(player_rec& player) {
    for (int skill = 0; skill < skill_count; ++skill) {
        // A skill of 3 falls to 1 but one of 2 stays, so ageing never brings a skill down to 0.
        if (player.attributes[skill] > yearly_decline) player.attributes[skill] -= yearly_decline;
    }
}

// The draw is a club index, not a place in the division: young players gather at the first clubs of the team file.
int draw_successors_club(Division division) {
    // A computer club is taken at any size; a human club with fewer than 20 players is passed over
    // and the draw repeated.
    for (;;) {
        const int club = chance(division_numbers[index_of(division)]);
        if (!is_human(club) || teams[club].squad_size >= smallest_human_squad_for_successors) return club;
    }
}

void retire(player_rec& player, int club) {
    const Division division = teams[club].division;
    recreate_player(player, division);
    player.age = youngest_successor + chance(successor_ages);
    move_player(player, club, draw_successors_club(division));
}

// Should the play-offs have no winner among the rest of the lower division, its next best club goes up.
void exchange_clubs(std::span<std::int16_t> upper, std::span<std::int16_t> lower, int outright, int play_off_winner) {
    // Only as many places change as the shorter range holds. With 2 promoted outright into a table
    // of 22, its places 20 and 21 change with places 1 and 2 below, and place 22 is left for the
    // play-off winner.
    std::ranges::swap_ranges(upper.last(outright + 1), lower.first(outright));
    const auto rest = lower.subspan(outright);
    const auto winner = std::ranges::find(rest, play_off_winner);
    std::swap(upper.back(), winner == rest.end() ? rest.front() : *winner);
}

} // namespace

void age_players() {
    for (int club = 0; club < num_teams; ++club) {
        // Whoever moves up into a retired player's slot is spared this year.
        for (int slot = 0; slot < teams[club].squad_size; ++slot) {
            player_rec& player = squad(club)[slot];
            ++player.age;
            // A player of 35 turns 36 here and retires; one who turns 30 to 35 declines.
            if (player.age == retirement_age) {
                retire(player, club);
            } else if (player.age > last_prime_age) {
                decline(player);
            }
        }
    }
}

void promote_and_relegate() {
    const auto winners = play_off_winners();
    for (int step = 0; step < play_off_divisions; ++step) {
        exchange_clubs(division_clubs(league_divisions[step]), division_clubs(league_divisions[step + 1]),
                       promoted_outright[step], winners[step]);
    }
    std::swap(division3.back(), nonleague.front());

    // The club just dropped from division three is in none of these tables, so its record is left
    // alone. league_position then gives 0 for it, and judged_position counts it as last.
    for (const Division division : league_divisions) {
        for (const int club : division_clubs(division)) {
            teams[club].division = division;
            teams[club].league = {};
            teams[club].support = opening_support;
        }
    }
}

void prepare_next_season(int manager) {
    manager_rec& record = managers[manager];
    record.salary = saturate<std::uint32_t>(get_salary(record.club));
    for (stand_rec& stand : record.stands) stand.closed_until = 0;
    improve_coach(manager);
}

// Integer division drops the fraction, so a gap under 10 moves nothing: 50 towards 75 gives 52,
// but 50 towards 59 stays 50.
int ic(int value, int target) { return value + (target - value) / coach_drift_divisor; }

void improve_coach(int manager) {
    coach_rec& coach = managers[manager].coach;
    // A post without a name is vacant, so nobody is there to learn.
    if (coach.name.empty()) return;
    for (int skill = 0; skill < skill_count; ++skill) {
        coach.coaching_values[skill] = ic(coach.coaching_values[skill], coach.training_count);
    }
}

void update_player_stats() {
    for (player_rec& player : players) player.season_goals = player.season_appearances = 0;
}

void reset_season() {
    current_week = 0;
    play_offs.semi_finals_set = play_offs.finals_set = false;
    for (manager_rec& manager : managers) manager.coach.training_count = 0;
    for (team_rec& team : teams) team.support = opening_support;
}
