// A week's accounts and unwatched matches with their results page, averaged over seasons. The aim is under 10 ms.

#include <benchmark/benchmark.h>

#include "season/match_day.h"
#include "start.h"
#include "world/accounts.h"
#include "world/close_season.h"
#include "world/fixtures.h"
#include "world/world.h"

namespace {

void week(benchmark::State& state) {
    static const bool started = start_game();
    if (!started) return state.SkipWithError("the game cannot be set up");
    for (auto _ : state) {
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
