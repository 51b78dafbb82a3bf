#include "season/season.h"

#include "language/language.h"
#include "platform/failure.h"
#include "screens/manager_history.h"
#include "screens/notice.h"
#include "screens/top_twenty.h"
#include "season/match_day.h"
#include "season/new_week.h"
#include "season/saved_game.h"
#include "season/season_end.h"
#include "world/close_season.h"
#include "world/fixtures.h"
#include "world/play_offs.h"
#include "world/run_options.h"
#include "world/save_file.h"
#include "world/world.h"

namespace {

void begin_season() {
    reset_season();
    if (generate_fixtures()) return;
    const std::string_view message = tr("UNABLE TO LOAD FIXTURE FILE!");
    if (current_year == first_year) fatal_failure(message);
    // A later season can make do with the list of the one before.
    report_failure(message);
}

} // namespace

void play_career() {
    do {
        play_season();
        if (quit_flag != play_on) return;
    } while (++current_year < first_year + season_count);
    game_over();
}

void play_season() {
    bool resumed = load_game != 0;
    if (resumed) {
        resume_saved_game();
    } else {
        begin_season();
    }
    while (fixture_ptr < fixture_count) {
        if (current_fixture().week != current_week) begin_week();
        pair_finals_when_due();
        play_managers_fixtures(resumed);
        if (quit_flag != play_on) {
            if (leave_game()) return;
            // Nothing was saved. The week goes on as a loaded game would: the fixture in hand, whose turns are over
            // but whose match is not played, gives its managers their turns again.
            resumed = true;
            continue;
        }
        finish_weeks_fixtures();
        resumed = false;
    }
    end_season();
}

void game_over() {
    // Translators: a heading, and one sentence in three lines of 19 big letters.
    show_notice(3, 20, {tr("GAME OVER"), tr("CLICK MOUSE TO VIEW"), tr("MANAGER HISTORY "), tr("SCREENS")});
    for (int manager = 0; manager < num_managers; ++manager) {
        current_manager = manager;
        manager_history(manager);
        top_twenty(TopTwenty::club_managers);
    }
}
