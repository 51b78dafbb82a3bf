/*
 * Times the weeks of a season one after another. The first call starts a game in which each
 * manager takes a job; each iteration then books the managers' accounts, heals their injuries and
 * finishes the week's fixtures. The world carries over between iterations, so the weeks move on
 * until the season runs out and a new one is drawn up.
 */
#include <filesystem>

#include <benchmark/benchmark.h>

#include "host/headless/headless.h"
#include "platform/emm.h"
#include "platform/text.h"
#include "season/match_day.h"
#include "world/accounts.h"
#include "world/close_season.h"
#include "world/fixtures.h"
#include "world/jobs.h"
#include "world/team_file.h"
#include "world/world.h"

namespace {

bool start_game() {
    std::filesystem::current_path(CD_DIR "/common");
    host::feed_script([] { return "run 1000000"; });
    load_fonts();
    if (!emm_test() || !emm_alloc(emm_pages_needed) || alloc_world() != WorldMemory::allocated) return false;
    if (!read_team_file("CUSTOM.DAT")) return false;
    randomise_players();
    for (; num_managers < max_managers; ++num_managers) {
        accept_job(num_managers, "BENCH", job_offers(num_managers, beginners_worth).front());
        begin_career(num_managers);
    }
    return true;
}

// A week's accounts and unwatched matches with their results page, averaged over seasons. The aim is under 10 ms.
void week(benchmark::State& state) {
    // Static, because the function is entered more than once and the game may be started only
    // once.
    static const bool started = start_game();
    if (!started) return state.SkipWithError("the game cannot be set up");
    for (auto _ : state) {
        // The index stands past the last fixture, so the season has to be renewed before
        // current_fixture() is read below.
        if (fixture_ptr == std::ssize(fixture_list)) {
            reset_season();
            if (!generate_fixtures()) return state.SkipWithError("the fixtures cannot be loaded");
        }
        current_week = current_fixture().week;
        for (int manager = 0; manager < num_managers; ++manager) {
            book_week(manager);
            heal_injuries(manager);
        }
        finish_weeks_fixtures();
    }
}
BENCHMARK(week)->Unit(benchmark::kMillisecond);

} // namespace
