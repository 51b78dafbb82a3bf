#include <tuple>

#include <gtest/gtest.h>

#include "match/engine/handover.h"
#include "match/live/controls.h"
#include "pc/program.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/fresh_start.h"
#include "world/fixtures.h"
#include "world/run_options.h"
#include "world/world.h"

namespace {

// The globals that start on something other than nothing, which the way back must set again.
auto globals() {
    return std::tie(premier_runners_up, league_cup_winners, fa_cup_winners, anims_on, shot_range, current_year,
                    MQ_teama, MQ_teamb, match_speed, mlimit_right, mlimit_bottom, mouse_mask_col, old_mode);
}

auto values_of(const auto& globals) {
    return std::apply([](const auto&... global) { return std::tuple(global...); }, globals);
}

// Taken before main, while nothing has changed them.
const auto at_start = values_of(globals());

TEST(Restart, PutsBackWhatTheProgramStartsOn) {
    std::apply([](auto&... global) { ((global = {}), ...); }, globals());
    pc::set_vector(pc::Interrupt::ctrl_c, nullptr);
    pc::set_vector(pc::Interrupt::keyboard, [] {});
    start_afresh();
    EXPECT_EQ(values_of(globals()), at_start);
    EXPECT_NE(pc::get_vector(pc::Interrupt::ctrl_c), nullptr);
    EXPECT_EQ(pc::get_vector(pc::Interrupt::keyboard), nullptr);
}

} // namespace
