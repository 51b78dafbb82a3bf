// Each list is built and drawn. The aim is under 2 ms.

#include <benchmark/benchmark.h>

#include "screens/fixtures.h"
#include "screens/league_tables.h"
#include "screens/player_list.h"
#include "screens/shooters.h"
#include "screens/top_twenty.h"
#include "screens/transfers.h"
#include "screens/view_team.h"
#include "start.h"
#include "world/fixtures.h"

namespace {

void list(benchmark::State& state, void (*draw)()) {
    // Initialised on the first call only and shared by every list below, since start_game() may be
    // called just once. A benchmark's function is entered several times, so the set-up cannot be a
    // plain call in it.
    static const bool started = start_game() && generate_fixtures();
    if (!started) return state.SkipWithError("the game cannot be set up");
    for (auto _ : state) draw();
}

// Every player has to be valued before the page is full.
void last_page_of_all_players() {
    static const TransferSearchLimits limits{.max_price = 99'999'999};
    // The search runs in the first iteration only; later ones reuse its matches.
    static const auto matches = find_players(limits, false, 0, static_cast<int>(players.size()));
    restore_screen(screen_bank);
    // Starts twenty short of the end: 500 matches give 480.
    list_players(static_cast<int>(matches.size()) - 20, false, limits);
}

// The sort is part of what is timed, as it is repeated before each drawing.
BENCHMARK_CAPTURE(list, league_table, [] {
    sort_league_tables();
    show_league(Division::one);
});
BENCHMARK_CAPTURE(list, top_midfielders, [] { top_20_stat(Division::one, TopTwenty::midfielders); });
BENCHMARK_CAPTURE(list, top_managers, [] { top_20_stat(Division::one, TopTwenty::club_managers); });
BENCHMARK_CAPTURE(list, scorers, [] { top_20_shooters(Division::one, ScorerOrder::ratio); });
BENCHMARK_CAPTURE(list, fixtures, [] { fixture_screen(0, Competition::division1); });
BENCHMARK_CAPTURE(list, search, last_page_of_all_players);
BENCHMARK_CAPTURE(list, squad, [] { show_player_list(true, {current_club(), teams[current_club()].squad_size}); });
BENCHMARK_CAPTURE(list, view_team, [] { list_team(0); });

} // namespace
