/*
 * Goes through the week's fixtures twice, with the shared fixture_ptr as the loop counter. The
 * first pass gives human managers their turns and plays their matches as watched ones, then
 * rewinds. The second plays whatever has no score yet and records every fixture with two sides,
 * leaving fixture_ptr at the next week. Scores are kept in the fixtures themselves, which is how
 * the second pass, or a resumed first one, knows what not to play again.
 */
#include "season/match_day.h"

#include <string>

#include "language/language.h"
#include "match/play_match.h"
#include "match/shoot_out.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "platform/graph.h"
#include "screens/main_menu.h"
#include "screens/notice.h"
#include "screens/results.h"
#include "world/play_offs.h"
#include "world/run_options.h"
#include "world/ties.h"
#include "world/world.h"
#include "world/youth.h"

namespace {

constexpr int last_skipped_week = 36;

// The count is tested first, because past the last fixture there is no current one to read.
bool is_this_weeks() { return fixture_ptr < fixture_count && current_fixture().week == current_week; }

bool involves_human(const fixture_rec& fixture) {
    return fixture.has_both_sides() && (is_human(fixture.home) || is_human(fixture.away));
}

void show_unfit_notice(int trainees) {
    open_notice();
    print_notice(3, 20,
                 // Translators: one sentence in four lines of 19 big letters.
                 {tr("YOU CAN NOT PLAY A"), tr("MATCH UNTIL ALL OF"), tr("YOUR SELECTED"), tr("PLAYERS ARE FIT")});
    if (trainees > 0) {
        // Translators: 6 big letters at most; then come a number, perhaps 1, and the second line.
        print_notice(3, 100, {tr("added"), tr("trainees")});
        print_string16by16(115, 100, std::to_string(trainees));
    }
    wait_with_pointer();
}

void take_turn_until_fit() {
    const int club = current_club();
    // The menu opens at least once, even for a fit squad, and again after each notice. Choosing a
    // save slot doesn't get a manager out of the loop while his squad is unfit; only
    // quit_without_saving does.
    for (main_menu(); !squad_fit(club) && quit_flag != quit_without_saving; main_menu()) {
        const int trainees = youths_required(club);
        show_unfit_notice(trainees);
        add_trainees(club, trainees);
    }
}

void take_turn_before_match() {
    if (!skip_matches) return take_turn_until_fit();
    // With matches skipped, the menu first appears in week 37, and fitness isn't checked.
    if (current_week > last_skipped_week) main_menu();
}

// The home club's manager goes first.
void give_turns(void (*take_turn)()) {
    for (const int club : {current_fixture().home, current_fixture().away}) {
        if (!is_human(club)) continue;
        current_manager = teams[club].manager;
        take_turn();
    }
}

void rest_between_legs() {
    give_turns(take_turn_until_fit);
    show_notice(10, 90, {tr("SECOND LEG")});
}

// Stores the result of the fixture in hand, and returns the attendance of its last match.
std::int32_t play_fixture(bool watched) {
    fixture_rec& fixture = current_fixture();
    std::int32_t attendance = 0;
    // Each match overwrites the attendance, so a tie of several matches ends with that of the last
    // one.
    const auto score_of = [&](const MatchResult& match) {
        attendance = match.attendance;
        return match.score;
    };
    // In a cheat mode one calculated match settles the fixture, without second legs or shoot-outs,
    // whether watched or not.
    if (cheat_mode != CheatMode::off) {
        store_score(fixture, score_of(calc_match(fixture.home, fixture.away)));
        return attendance;
    }

    TieSteps steps;
    steps.match = [&](int a, int b) { return score_of(play_match(a, b, watched)); };
    steps.shoot_out = [&](int a, int b) { return penalty_shoot_out(a, b, watched); };
    if (watched) steps.between_legs = rest_between_legs;
    store_score(fixture, decide_tie(fixture, steps));
    return attendance;
}

void finish_fixture() {
    const fixture_rec& fixture = current_fixture();
    if (!fixture.has_both_sides()) {
        pc::print(tr("WARNING : MATCH WITH A NON-TEAM ENCOUNTERED"));
        return pc::wait_key();
    }
    // A human manager's match has its score from the first pass. The attendance of 0 then goes
    // unused, because his matches are not listed.
    const std::int32_t attendance = fixture.is_played() ? 0 : play_fixture(false);
    if (!involves_human(fixture)) list_result(fixture, attendance);
    // Results are recorded in this pass alone. If the first pass did it, a week that was broken
    // off and resumed could count a match twice.
    record_result(fixture_ptr);
    pair_semi_finals_when_due();
}

} // namespace

void play_managers_fixtures(bool resumed) {
    const int week_start = fixture_ptr;
    for (; is_this_weeks() && quit_flag == play_on; ++fixture_ptr) {
        if (!involves_human(current_fixture()) || (resumed && current_fixture().is_played())) continue;
        give_turns(take_turn_before_match);
        // A turn may have set quit_flag. The fixture then stays without a score, so that a resumed
        // pass comes back to it.
        if (quit_flag == play_on) play_fixture(true);
    }
    // The rewind happens after a quit too: a resumed pass starts from the week's first fixture and
    // skips those already played.
    fixture_ptr = week_start;
}

void finish_weeks_fixtures() {
    open_results();
    for (; is_this_weeks(); ++fixture_ptr) {
        pair_finals_when_due();
        finish_fixture();
    }
}
