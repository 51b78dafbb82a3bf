/*
 * Runs the readers on their seeds, which must be accepted, and then on one mutant of each seed,
 * whose verdict does not matter.
 */
#include "fuzz/bench.h"
#include "support/luck.h"

namespace {

class Replay : public Bench, public testing::WithParamInterface<const Reader*> {};

TEST_P(Replay, TakesItsSeedsAndOutlivesTheirMutants) {
    const Reader& reader = *GetParam();
    std::uint16_t number = 0;
    for (const File& seed : reader.seeds()) {
        Trial trial{number++, seed};
        EXPECT_TRUE(run_trial(reader, trial)) << "seed " << trial.number;
        reader.mutate(trial.file);
        // A refusal is fine; getting through the run is the test.
        run_trial(reader, trial);
    }
}

INSTANTIATE_TEST_SUITE_P(, Replay, testing::ValuesIn(readers),
                         [](const auto& test) { return std::string(test.param->name); });

} // namespace
