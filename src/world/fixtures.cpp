/*
 * Builds a season's fixture list from a template and answers questions about it. The template is
 * checked, copied, turned from team references into club indices and checked again before it
 * replaces fixture_list; then the European qualifiers are entered. The searches scan that list,
 * forwards for a competition's next fixture and backwards for its last or a club's latest, so
 * their answers rest on its order.
 */
#include "world/fixtures.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>

#include "pc/files.h"
#include "world/allocate.h"
#include "world/cups.h"
#include "world/divisions.h"
#include "world/validation.h"

namespace {

// Whether a cup names one club twice, so that it could meet itself. With 156 clubs two places of the European group
// name one club.
bool enters_a_club_twice(std::span<const fixture_rec> fixtures) {
    // Each set has bits 0 to 254. A side that is undecided, 255, must be skipped, because test and
    // set throw when out of range.
    std::array<std::bitset<undecided>, competition_count> entered;
    for (const fixture_rec& fixture : fixtures) {
        if (!is_cup(fixture.competition)) continue;
        for (const int club : {fixture.home, fixture.away}) {
            if (club == undecided) continue;
            if (entered[index_of(fixture.competition)].test(club)) return true;
            entered[index_of(fixture.competition)].set(club);
        }
    }
    return false;
}

} // namespace

bool alloc_fixtures() { return allocate(fixture_list, fixture_count); }

void free_fixtures() { release(fixture_list); }

bool generate_fixtures() {
    std::vector<fixture_rec> calendar;
    const auto bytes = pc::read_file("INITFIXT.DAT");
    if (bytes && bytes->size() >= fixture_count * sizeof(fixture_rec)) {
        calendar.resize(fixture_count);
        std::memcpy(calendar.data(), bytes->data(), fixture_count * sizeof(fixture_rec));
    }
    // A missing or short file leaves the calendar empty, and the overload turns it down.
    return generate_fixtures(calendar);
}

bool generate_fixtures(std::span<const fixture_rec> calendar) {
    fixture_ptr = 0;
    if (!is_valid_fixture_list(calendar, team_ref_count)) return false;
    if (std::ranges::any_of(calendar, &fixture_rec::is_played)) return false;

    std::vector<fixture_rec> season(calendar.begin(), calendar.end());
    for (fixture_rec& fixture : season) {
        // The mark for undecided, 255, lies beyond the 188 team references, so team_ref2index
        // would turn it into club 0.
        if (fixture.home != undecided) fixture.home = team_ref2index(fixture.home);
        if (fixture.away != undecided) fixture.away = team_ref2index(fixture.away);
    }
    // These checks need club indices, since two different references can name the same club.
    const auto plays_itself = [](const fixture_rec& f) { return f.has_both_sides() && f.home == f.away; };
    if (std::ranges::any_of(season, plays_itself) || enters_a_club_twice(season)) return false;

    fixture_list.assign(season.begin(), season.end());
    // This edits fixture_list itself, so it must follow the assignment.
    enter_european_qualifiers();
    return true;
}

int find_fixture(Competition competition, int from) {
    for (int index = from; index < fixture_count; ++index) {
        if (fixture_list[index].competition == competition) return index;
    }
    return fixture_count;
}

std::vector<fixture_rec> fixtures_of_week(int week, Competition competition) {
    // Taking this distance off a play-off's index gives its division's, which needs both groups
    // numbered in the same order.
    constexpr int play_off_distance = index_of(Competition::play_off1) - index_of(Competition::division1);
    std::vector<fixture_rec> found;
    for (const fixture_rec& fixture : fixture_list) {
        const int listed_under =
            index_of(fixture.competition) - (is_play_off(fixture.competition) ? play_off_distance : 0);
        if (fixture.week == week && listed_under == index_of(competition)) found.push_back(fixture);
    }
    return found;
}

int find_winners(Competition competition) {
    // The last fixture listed is taken as the final, so it must stand after the earlier rounds.
    for (int index = fixture_count - 1; index >= 0; --index) {
        if (fixture_list[index].competition == competition) return fixture_list[index].winner();
    }
    return undecided;
}

int last_venue(int club) {
    for (int index = fixture_ptr - 1; index >= 0; --index) {
        if (fixture_list[index].involves(club)) return fixture_list[index].home == club ? 0 : 1;
    }
    return 1;
}
