/*
 * Fills and mixes the cup ties in the fixture list. European qualifiers overwrite places in the
 * first rounds, the League Cup and FA Cup draws swap clubs among existing ties, and a winner is
 * written into an open side of a later tie. All of this edits fixture_list in place, so the list
 * must have been generated first.
 */
#include "world/cups.h"

#include <algorithm>

#include "world/chance.h"

namespace {

constexpr int exchanges_each_way = 30;

bool is_entered(int club, Competition cup) {
    return std::ranges::any_of(fixture_list,
                               [&](const fixture_rec& tie) { return tie.competition == cup && tie.involves(club); });
}

// The club takes a side of the tie by the toss of a coin, unless that is the side of the qualifier before it.
void enter_qualifier(int club, fixture_rec& tie, int earlier_qualifier = undecided) {
    bool at_home = chance(2) == 1;
    // A club that the template or an earlier call has already entered gets no second place.
    if (is_entered(club, tie.competition)) return;
    if ((at_home ? tie.home : tie.away) == earlier_qualifier) at_home = !at_home;
    (at_home ? tie.home : tie.away) = club;
}

void enter_sole_qualifier(int club, Competition cup) {
    enter_qualifier(club, fixture_list[find_fixture(cup) + chance(european_first_round_ties)]);
}

void exchange_clubs(std::span<fixture_rec> ties, std::uint8_t fixture_rec::*side, std::uint8_t fixture_rec::*other) {
    const int count = static_cast<int>(ties.size());
    for (int exchange = 0; exchange < exchanges_each_way; ++exchange) {
        const int i = chance(count);
        int j = i;
        while (j == i) j = chance(count);
        std::swap(ties[i].*side, ties[j].*other);
    }
}

} // namespace

void enter_european_qualifiers() {
    int tie = find_fixture(Competition::uefa_cup) + chance(uefa_cup_stride);
    enter_qualifier(league_cup_winners, fixture_list[tie]);
    // This step may be 0, which lands in the same tie, so the first qualifier is passed on to keep
    // its side. Draws of 7 and 7 reach the fifteenth of the 16 ties.
    tie += chance(uefa_cup_stride);
    enter_qualifier(premier_runners_up, fixture_list[tie], league_cup_winners);
    enter_sole_qualifier(fa_cup_winners, Competition::cup_winners_cup);
    enter_sole_qualifier(premier_winners, Competition::european_cup);
}

void shuffle_fixtures(Competition competition, int count) {
    const int first = find_fixture(competition, fixture_ptr);
    // With a single tie, exchange_clubs would look for a second one for ever. A competition that
    // is not found starts at fixture_count and fails the length test.
    if (count < 2 || first + count > fixture_count) return;
    const auto ties = std::span(fixture_list).subspan(first, count);
    exchange_clubs(ties, &fixture_rec::home, &fixture_rec::away);
    exchange_clubs(ties, &fixture_rec::away, &fixture_rec::home);
}

void make_cup_draws(int week) {
    if (week == league_cup_draw_week) shuffle_fixtures(Competition::league_cup, first_round_ties);
    if (week == fa_cup_draw_week) shuffle_fixtures(Competition::fa_cup, first_round_ties);
}

// A tie with two open sides gets its home club first, then its away club from the next winner.
// Call this once for each tie, after its score is in: a repeat could place the winner again.
void advance_cup_winner(int fixture) {
    const fixture_rec& played = fixture_list[fixture];
    for (fixture_rec& later : std::span(fixture_list).subspan(fixture + 1)) {
        if (later.competition != played.competition || later.has_both_sides()) continue;
        (later.home == undecided ? later.home : later.away) = played.winner();
        return;
    }
}
