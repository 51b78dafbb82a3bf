/*
 * Checks records that come from outside the program before the rest of the code uses their numbers
 * as indices. Single records are tested for terminated names and values in range; the fixture list
 * and the division places are also tested for structure, such as complete opening rounds,
 * play-offs in their proper weeks and no club placed twice. The functions only answer yes or no
 * and change nothing.
 */
#include "world/validation.h"

#include <algorithm>
#include <cmath>

#include "world/cups.h"
#include "world/divisions.h"
#include "world/play_offs.h"
#include "world/world.h"

namespace {

using Fixtures = std::span<const fixture_rec>;

// No season's results come near this, and below it no crowd outgrows its field.
constexpr float highest_support = 100;

bool is_on_pitch(const formation_slot& slot) {
    // The coordinates are unsigned, so the upper bound is the only one to test.
    return std::max({slot.x, slot.xmin, slot.xmax}) < pitch_columns &&
           std::max({slot.y, slot.ymin, slot.ymax}) < pitch_rows;
}

bool is_valid_formation(const formation_rec& formation) { return std::ranges::all_of(formation, is_on_pitch); }

bool is_valid_fixture(const fixture_rec& fixture, int side_limit) {
    // A side not yet known is allowed here; has_opening_round() is stricter for the ties that must
    // be drawn already.
    const auto is_side = [&](int side) { return side == undecided || side < side_limit; };
    return index_of(fixture.competition) < competition_count && fixture.tie_mode <= TieMode::penalties &&
           is_side(fixture.home) && is_side(fixture.away);
}

// The list from a competition's first fixture in or after a week.
Fixtures from_first(Fixtures fixtures, Competition competition, int week = 0) {
    const auto matches = [&](const fixture_rec& f) { return f.competition == competition && f.week >= week; };
    // Without a match the result is empty, which the callers' length tests then turn down.
    return {std::ranges::find_if(fixtures, matches), fixtures.end()};
}

bool has_opening_round(Fixtures fixtures, Competition cup, int week, int ties) {
    const Fixtures rest = from_first(fixtures, cup, week);
    // The ties must follow one another directly: a fixture of another competition among them fails
    // the check. The length test comes first because first() needs that many entries.
    return std::ssize(rest) >= ties && std::ranges::all_of(rest.first(ties), [&](const fixture_rec& tie) {
               return tie.competition == cup && tie.has_both_sides();
           });
}

bool has_cups(Fixtures fixtures) {
    return has_opening_round(fixtures, Competition::league_cup, league_cup_draw_week, first_round_ties) &&
           has_opening_round(fixtures, Competition::fa_cup, fa_cup_draw_week, first_round_ties) &&
           has_opening_round(fixtures, Competition::cup_winners_cup, 0, european_first_round_ties) &&
           has_opening_round(fixtures, Competition::uefa_cup, 0, 2 * uefa_cup_stride - 1) &&
           has_opening_round(fixtures, Competition::european_cup, 0, european_first_round_ties);
}

// Whether the list begins with this many play-off fixtures, the divisions taking turns, between two weeks inclusive.
bool begins_with_play_offs(Fixtures fixtures, int count, int first_week, int last_week) {
    if (std::ssize(fixtures) < count) return false;
    for (int i = 0; i < count; ++i) {
        const fixture_rec& tie = fixtures[i];
        // With three divisions, the expected order is play-off 1, 2, 3, 1 and so on, so the
        // fixture at i = 4 must belong to the second.
        if (index_of(tie.competition) != index_of(Competition::play_off1) + i % play_off_divisions) return false;
        if (tie.week < first_week || tie.week > last_week) return false;
    }
    return true;
}

bool has_play_offs(Fixtures fixtures) {
    constexpr int legs = 2 * semi_final_count;
    const Fixtures rest = from_first(fixtures, Competition::play_off1);
    // The semi-final legs must lie strictly between the pairing week and the final week, and one
    // final per division in the final week itself. The first test also proves that the list has at
    // least that many legs, without which subspan() would be out of range.
    return begins_with_play_offs(rest, legs, play_off_pairing_week + 1, play_off_final_week - 1) &&
           begins_with_play_offs(from_first(rest.subspan(legs), Competition::play_off1), play_off_divisions,
                                 play_off_final_week, play_off_final_week);
}

} // namespace

bool is_valid_player(const player_rec& player) {
    return !player.name.empty() && player.name.is_terminated() && index_of(player.position) < position_count &&
           player.nationality < nationality_count;
}

bool is_valid_team(const team_rec& team, int manager_count) {
    const bool named =
        team.name.is_terminated() && team.manager_name.is_terminated() && team.ground_name.is_terminated();
    // The formation number has a different limit for each kind of club: presets for one run by the
    // computer, the manager's own formations otherwise. A managed club must also have an existing
    // manager and play in the league.
    const bool managed = team.computer_run ? team.formation < preset_count
                                           : team.manager < manager_count && team.formation < own_formation_count &&
                                                 is_league(team.division);
    // The squad size limit is what lets a reader fill a club's slots without counting further. A
    // support that is not a number fails its comparison too.
    return named && managed && team.home_kit < kit_count && team.away_kit < kit_count &&
           index_of(team.division) < division_count && team.squad_size <= squad_slots &&
           std::abs(team.support) <= highest_support;
}

bool is_valid_manager(const manager_rec& manager) {
    return manager.club >= 0 && manager.club < num_teams &&
           std::ranges::all_of(manager.formations, is_valid_formation) &&
           std::ranges::max(manager.styles) < style_count && manager.coach.name.is_terminated() &&
           manager.physio.name.is_terminated() && manager.scout.name.is_terminated();
}

bool is_valid_history(const history_rec& season) {
    // is_league() is tested before the division is used to look up the lowest position it allows.
    return season.club < num_teams && is_league(season.division) &&
           season.position <= division_numbers[index_of(season.division)];
}

// Checks a ranking of clubs, best division first in the order of all_divisions. The caller must
// supply a place for every club of every division, as the length of places is not tested.
bool are_valid_divisions(std::span<const std::int16_t> places, std::span<const team_rec> clubs) {
    std::vector<bool> seen(clubs.size());
    int place = 0;
    for (const Division division : all_divisions) {
        // The place carries on from one division to the next: if the first has 20 clubs, it takes
        // 0 to 19 and the second starts at 20.
        for (const int end = place + std::ssize(division_clubs(division)); place < end; ++place) {
            const int club = places[place];
            // The range tests must come before the lookup in seen, which then catches a club
            // listed twice.
            if (club < 0 || club >= std::ssize(clubs) || seen[club]) return false;
            // Clubs numbered from clubs_above(Division::europe) up belong in the European places,
            // and no others do.
            if ((club >= clubs_above(Division::europe)) != (division == Division::europe)) return false;
            seen[club] = true;
            // One mismatch is allowed: the first place below the league may hold a club whose
            // record still says division three.
            const bool just_dropped_out = place == league_club_count && clubs[club].division == Division::three;
            if (clubs[club].division != division && !just_dropped_out) return false;
        }
    }
    return true;
}

bool is_valid_fixture_list(std::span<const fixture_rec> fixtures, int side_limit) {
    // The size and the order by week are settled first, then each fixture by itself, and only then
    // the rounds that several fixtures make up.
    return fixtures.size() == fixture_count && std::ranges::is_sorted(fixtures, {}, &fixture_rec::week) &&
           std::ranges::all_of(fixtures, [&](const fixture_rec& f) { return is_valid_fixture(f, side_limit); }) &&
           has_cups(fixtures) && has_play_offs(fixtures);
}
