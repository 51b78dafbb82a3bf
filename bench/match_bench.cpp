// An unwatched league match, set-up included, which is to allocate nothing; beside it, as figures to compare it with,
// the random draws of a match alone and a whole season.

#include <cstdlib>
#include <filesystem>
#include <new>

#include <benchmark/benchmark.h>

#include "support/unwatched_season.h"
#include "world/chance.h"
#include "world/team_file.h"

namespace {

std::int64_t allocations = 0;

void new_world() {
    std::filesystem::current_path(CD_DIR "/common");
    seed_chance(1);
    if (alloc_world() != WorldMemory::allocated || !read_team_file("../teams/soccer.Eng")) std::abort();
    randomise_players();
    if (!generate_fixtures()) std::abort();
    play_offs = {};
}

// False if the season has no league fixture left.
bool find_league_fixture() {
    while (fixture_ptr < fixture_count && !is_league(current_fixture().competition)) ++fixture_ptr;
    return fixture_ptr < fixture_count;
}

void play_fixture() {
    benchmark::DoNotOptimize(run_match(current_fixture().home, current_fixture().away));
    ++fixture_ptr;
}

int draws_of_a_match() {
    new_world();
    RandomGenerator follower = random_generator;
    int matches = 0;
    for (; find_league_fixture(); ++matches) play_fixture();
    int draws = 0;
    for (; follower != random_generator; follower.next()) ++draws;
    return draws / matches;
}

void draws_alone(benchmark::State& state) {
    const int draws = draws_of_a_match();
    for (auto _ : state) {
        int sum = 0;
        for (int draw = 0; draw < draws; ++draw) sum += chance(100);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["draws"] = draws;
}
BENCHMARK(draws_alone)->Unit(benchmark::kMicrosecond);

void league_match(benchmark::State& state) {
    new_world();
    std::int64_t allocated = 0;
    for (auto _ : state) {
        if (!find_league_fixture()) {
            state.PauseTiming();
            new_world();
            find_league_fixture();
            state.ResumeTiming();
        }
        allocations = 0;
        play_fixture();
        allocated += allocations;
    }
    state.counters["allocations"] = allocated;
}
BENCHMARK(league_match)->Unit(benchmark::kMicrosecond);

void whole_season(benchmark::State& state) {
    for (auto _ : state) {
        new_world();
        play_unwatched_season();
    }
}
BENCHMARK(whole_season)->Unit(benchmark::kMillisecond);

} // namespace

// Inlined, these would look to the compiler like a malloc() that is paired with a delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
