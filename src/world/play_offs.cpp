/*
 * Fills in the play-off fixtures as the season reaches them. The semi-finals are paired from the
 * sorted tables; once their legs are played, the goals are added up and the winners go into the
 * finals. The flags in play_offs let each pairing happen once, so both functions can be called at
 * every fixture. Clubs and goals live in the fixture list, and play_offs keeps the semi-final
 * totals.
 */
#include "world/play_offs.h"

#include "world/divisions.h"
#include "world/fixtures.h"
#include "world/saturate.h"

// The fixture list has the six first legs, then the six second legs, and later the three finals. In each run of three
// fixtures divisions one, two and three take their turn.

namespace {

struct Contenders {
    Division division;
    int best_place; // in the table, from 0: the first club that is not promoted outright
};

// In divisions one and two the play-off places are third to sixth; in division three they are
// fourth to seventh.
constexpr std::array<Contenders, play_off_divisions> contenders{
    {{Division::one, 2}, {Division::two, 2}, {Division::three, 3}}};

// Division and semi-final count from 0. Division two's second semi-final is 3 + 1 = 4 fixtures
// after the first leg of all, and its return leg is 6 further on.
int first_leg_of(int division, int semi_final) {
    return find_fixture(Competition::play_off1) + semi_final * play_off_divisions + division;
}

// The search starts 12 fixtures on, past both sets of legs, because division one's legs and final
// share a competition.
int first_final() { return find_fixture(Competition::play_off1, first_leg_of(0, 0) + 2 * semi_final_count); }

// The clubs swap grounds for the second leg, so home goals are added to away goals: 2-1 and then
// 0-1 makes 3-1 for the first leg's hosts.
SemiFinal add_up_legs(int first_leg) {
    const fixture_rec& first = fixture_list[first_leg];
    const fixture_rec& second = fixture_list[first_leg + semi_final_count];
    return {first.home, saturating_add(first.home_goals, second.away_goals), first.away,
            saturating_add(first.away_goals, second.home_goals)};
}

} // namespace

void pair_semi_finals_when_due() {
    if (play_offs.semi_finals_set || current_fixture().week != play_off_pairing_week) return;
    play_offs.semi_finals_set = true;
    // Must come before the clubs are picked, as they are taken by table place.
    sort_league_tables();
    for (int division = 0; division < play_off_divisions; ++division) {
        const auto clubs = division_clubs(contenders[division].division).subspan(contenders[division].best_place);
        for (int semi_final = 0; semi_final < 2; ++semi_final) {
            const int leg = first_leg_of(division, semi_final);
            fixture_rec& first = fixture_list[leg];
            fixture_rec& second = fixture_list[leg + semi_final_count];
            // The best placed meets the third of the four, and the second meets the fourth. The
            // higher club is at home first, which makes it team_a in the totals.
            first.home = second.away = clubs[semi_final];
            first.away = second.home = clubs[semi_final + 2];
        }
    }
}

void pair_finals_when_due() {
    const fixture_rec& in_hand = current_fixture();
    if (play_offs.finals_set || in_hand.week != play_off_final_week) return;
    // Other fixtures of that week leave the flag unset, so the pairing waits for division one's
    // final, the first of the three.
    if (in_hand.competition != Competition::play_off1) return;
    play_offs.finals_set = true;
    for (int division = 0; division < play_off_divisions; ++division) {
        const SemiFinal one = play_offs.semi_finals[2 * division] = add_up_legs(first_leg_of(division, 0));
        const SemiFinal two = play_offs.semi_finals[2 * division + 1] = add_up_legs(first_leg_of(division, 1));
        fixture_rec& decider = fixture_list[first_final() + division];
        decider.home = one.winner();
        decider.away = two.winner();
    }
}

std::array<int, play_off_divisions> play_off_winners() {
    return {find_winners(Competition::play_off1), find_winners(Competition::play_off2),
            find_winners(Competition::play_off3)};
}
