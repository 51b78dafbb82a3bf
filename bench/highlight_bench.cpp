// The fullest picture that there is: a corner with all twenty outfield players in view. The aim is under 0.2 ms.

#include <array>

#include <benchmark/benchmark.h>

#include "match/anim/anim.h"
#include "match/anim/drawing.h"
#include "match/anim/scene.h"
#include "match/anim/set_up.h"
#include "start.h"
#include "world/records.h"

namespace {

void highlight_frame(benchmark::State& state) {
    static const bool started = start_machine() && MqOpenAll();
    if (!started) return state.SkipWithError("the highlights cannot be loaded");

    std::array<player_rec, 1> squad{};
    squad[0].name = "PICKERING";
    MQ_attack_team = squad.data();
    MQ_anim_flags = scene_corner;
    MQ_defenders = 10;
    MQ_attackers = 4;
    MQ_plain_attackers = 6;
    set_up_scene();

    int frame = 0;
    for (auto _ : state) {
        show_frame(frame++);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(highlight_frame)->Unit(benchmark::kMicrosecond);

} // namespace
