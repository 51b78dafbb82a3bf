#include <tuple>

#include <gtest/gtest.h>

#include "launcher/choices.h"
#include "launcher/install.h"
#include "launcher/qrvlib/listbox.h"
#include "launcher/qrvlib/svga.h"
#include "launcher/qrvlib/system.h"
#include "launcher/qrvlib/xbasic.h"
#include "support/fresh_start.h"

namespace {

// The globals that start on something other than nothing, which the way back must set again.
auto globals() {
    return std::tie(fwinst::cd, fwinst::drive, fwinst::dir, fwinst::cur_language, fwinst::cur_teams, qrv::errfile,
                    qrv::lb_print, qrv::screen_width, qrv::screen_height, qrv::old_mode, qrv::current_bank);
}

auto values_of(const auto& globals) {
    return std::apply([](const auto&... global) { return std::tuple(global...); }, globals);
}

// Taken before main, while nothing has changed them.
const auto at_start = values_of(globals());

TEST(Restart, PutsBackWhatTheLauncherStartsOn) {
    std::apply([](auto&... global) { ((global = {}), ...); }, globals());
    start_afresh();
    EXPECT_EQ(values_of(globals()), at_start);
}

} // namespace
