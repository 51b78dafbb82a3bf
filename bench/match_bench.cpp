// An unwatched league match, set-up included, against its random draws alone: it is to cost at most 3.5 times as much,
// and to allocate nothing.

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "pc/files.h"
#include "support/unwatched_season.h"
#include "world/chance.h"
#include "world/team_file.h"

namespace {

std::int64_t allocations = 0;

void new_world() {
    seed_chance(1);
    std::vector<fixture_rec> calendar(fixture_count);
    pc::open_file(CD_DIR "/common/INITFIXT.DAT")
        .read({reinterpret_cast<std::uint8_t*>(calendar.data()), calendar.size() * sizeof(fixture_rec)});
    if (alloc_world() != WorldMemory::allocated || !read_team_file(CD_DIR "/teams/soccer.Eng")) std::abort();
    randomise_players();
    if (!generate_fixtures(calendar)) std::abort();
    play_offs = {};
}

/// Plays the next league fixture. At the list's end it starts again with a fresh world, outside the timing.
template <typename Renew>
void play_league_match(Renew renew) {
    while (!is_league(current_fixture().competition)) {
        if (++fixture_ptr == fixture_count) renew();
    }
    benchmark::DoNotOptimize(run_match(current_fixture().home, current_fixture().away));
    ++fixture_ptr;
}

int draws_of_a_match() {
    constexpr int matches = 2000;
    new_world();
    RandomGenerator follower = random_generator;
    for (int match = 0; match < matches; ++match) play_league_match([] {});
    int draws = 0;
    for (; follower != random_generator; follower.next()) ++draws;
    return draws / matches;
}

void draws_alone(benchmark::State& state) {
    const int draws = draws_of_a_match();
    for ([[maybe_unused]] auto round : state) {
        int sum = 0;
        for (int draw = 0; draw < draws; ++draw) sum += chance(100);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["draws"] = draws;
}
BENCHMARK(draws_alone)->Unit(benchmark::kMicrosecond);

void league_match(benchmark::State& state) {
    new_world();
    allocations = 0;
    for ([[maybe_unused]] auto round : state) {
        play_league_match([&] {
            state.PauseTiming();
            const std::int64_t before = allocations;
            new_world();
            allocations = before;
            state.ResumeTiming();
        });
    }
    const std::int64_t allocated = allocations;
    state.counters["allocations"] = allocated;
}
BENCHMARK(league_match)->Unit(benchmark::kMicrosecond);

void whole_season(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        new_world();
        play_unwatched_season();
    }
}
BENCHMARK(whole_season)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
