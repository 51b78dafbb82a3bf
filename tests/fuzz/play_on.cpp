/*
 * Carries a loaded world forward with random gestures, so that what a file brought in gets used by
 * the screens, the matches, the weekly work, the save file and the season's end. `fixture_ptr` and
 * `current_week` mark how far the season has come: visiting screens, watching a match and saving
 * put back what they move, while playing weeks goes forward. `run_with` allows a piece of the
 * program a limited number of gestures, and running out of them in the weeks or at the season's
 * end stops the trial early.
 */
#include "fuzz/play_on.h"

#include <algorithm>
#include <utility>

#include "fuzz/bench.h"
#include "screens/bank.h"
#include "screens/chairman.h"
#include "screens/finances.h"
#include "screens/fixtures.h"
#include "screens/formation.h"
#include "screens/information.h"
#include "screens/injuries.h"
#include "screens/league_tables.h"
#include "screens/main_menu.h"
#include "screens/manager_history.h"
#include "screens/recruitment.h"
#include "screens/shooters.h"
#include "screens/squad.h"
#include "screens/stadium.h"
#include "screens/staff.h"
#include "screens/stand.h"
#include "screens/transfers.h"
#include "screens/view_team.h"
#include "season/match_day.h"
#include "season/new_week.h"
#include "season/season.h"
#include "season/season_end.h"
#include "support/luck.h"
#include "support/ways_out.h"
#include "world/fixtures.h"
#include "world/play_offs.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/staff.h"
#include "world/world.h"

namespace {

constexpr int screens_visited = 3;
constexpr int clicks_per_screen = 8;
constexpr int gestures_per_match = 12;
constexpr int gestures_per_week = 60;
constexpr int gestures_at_seasons_end = 400;

// Watching takes as long as all the rest of a dozen trials.
constexpr int odds_of_watching = 12;

constexpr std::array<void (*)(), 19> screens{main_menu,
                                             bank,
                                             chairman,
                                             finances,
                                             formation,
                                             information,
                                             shooters,
                                             transfers,
                                             edit_stadium,
                                             division_fixtures,
                                             cup_fixtures,
                                             staff_screen,
                                             show_injuries,
                                             hire_staff,
                                             [] { edit_stand(luck.chance(stand_count)); },
                                             [] { select_players(); },
                                             [] { manager_history(current_manager); },
                                             [] { league_tables(teams[current_club()].division); },
                                             [] { view_team(luck.chance(num_teams), TeamView::open_to_bids); }};

// The way out is looked up by the file opened last, which hints at the screen now showing.
std::string move_on() {
    // The key is for a warning on the console.
    return one_in(8) ? press_enter() : way_out(host::file_opened_last(), luck.next()).command;
}

// The screens are shown as on the day of the manager's own next match, so the fixture pointer is
// moved there and put back afterwards. With no such match left, no screen is visited.
void visit_screens() {
    const int week_start = fixture_ptr;
    const auto is_his = [](const fixture_rec& fixture) {
        return fixture.has_both_sides() && fixture.involves(current_club());
    };
    const auto next = std::find_if(fixture_list.begin() + week_start, fixture_list.end(), is_his);
    if (next == fixture_list.end()) return;
    fixture_ptr = next - fixture_list.begin();
    for (int visit = 0; visit < screens_visited; ++visit) run_with(click_anywhere, clicks_per_screen, any_of(screens));
    fixture_ptr = week_start;
}

void watch_match() {
    const int week_start = fixture_ptr;
    anims_on = one_in(2);
    skip_matches = one_in(2); // which lets an unfit squad play
    run_with(move_on, gestures_per_match, [] { play_managers_fixtures(true); });
    skip_matches = false;
    // Back to the week's start: `play_weeks` then goes through the same fixtures again.
    fixture_ptr = week_start;
}

// The managers' own matches go unwatched, like all others. False if the gestures ran out.
bool play_weeks(int weeks) {
    return !run_with(move_on, weeks * gestures_per_week, [weeks] {
        for (int week = 0; week < weeks && fixture_ptr < fixture_count; ++week) {
            // Left out when the week is already the current one, so that it is not begun twice.
            if (current_fixture().week != current_week) begin_week();
            pair_finals_when_due();
            finish_weeks_fixtures();
        }
    });
}

void save_and_resume() {
    if (fixture_ptr == fixture_count) return;
    // The save is written as if the next fixture's week had begun. The old week is put back below,
    // because `play_weeks` begins a week only when the two differ.
    const int week = std::exchange(current_week, current_fixture().week);
    require(static_cast<bool>(write_save_file(save_slot_count)), "a game can be saved");
    require(read_save_file(save_slot_count).outcome == LoadOutcome::loaded, "the game loads what it has saved");
    current_week = week;
}

// Moves the pointer alone: the fixtures passed over stay unplayed, and a season already past that
// week is left where it is.
void skip_to_week(int week) {
    while (fixture_ptr < fixture_count && current_fixture().week < week) ++fixture_ptr;
}

} // namespace

void play_on_from_here() {
    staff_create();
    visit_screens();
    if (one_in(odds_of_watching)) watch_match();
    if (!play_weeks(one_in(8) ? play_off_pairing_week : between(1, 4))) return;
    save_and_resume();

    skip_to_week(play_off_pairing_week);
    // `fixture_count` serves as a number of weeks too high to matter; the end of the fixture list
    // stops the loop.
    if (!play_weeks(fixture_count) || run_with(move_on, gestures_at_seasons_end, end_season)) return;
    // After the last season there is no next one to start.
    if (++current_year == first_year + season_count) return;
    // With no gestures to spend, the season gets no further than where it first waits for one.
    run_with(move_on, 0, play_season);
}
