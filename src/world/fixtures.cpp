#include "world/fixtures.h"

#include <algorithm>
#include <cstring>

#include "pc/files.h"
#include "world/allocate.h"
#include "world/cups.h"
#include "world/divisions.h"
#include "world/validation.h"

bool alloc_fixtures() { return allocate(fixture_list, fixture_count); }

void free_fixtures() { release(fixture_list); }

bool generate_fixtures() {
    std::vector<fixture_rec> calendar;
    const auto bytes = pc::read_file("INITFIXT.DAT");
    if (bytes && bytes->size() >= fixture_count * sizeof(fixture_rec)) {
        calendar.resize(fixture_count);
        std::memcpy(calendar.data(), bytes->data(), fixture_count * sizeof(fixture_rec));
    }
    return generate_fixtures(calendar);
}

bool generate_fixtures(std::span<const fixture_rec> calendar) {
    fixture_ptr = 0;
    if (!is_valid_fixture_list(calendar, team_ref_count)) return false;
    // A saved list may hold both: a template that enters a club twice in a cup can have it meet itself.
    const auto is_unfit = [](const fixture_rec& f) {
        return f.is_played() || (f.has_both_sides() && f.home == f.away);
    };
    if (std::ranges::any_of(calendar, is_unfit)) return false;

    fixture_list.assign(calendar.begin(), calendar.end());
    for (fixture_rec& fixture : fixture_list) {
        if (fixture.home != undecided) fixture.home = team_ref2index(fixture.home);
        if (fixture.away != undecided) fixture.away = team_ref2index(fixture.away);
    }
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
