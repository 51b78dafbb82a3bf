#include "pc/timer.h"

#include <exception>

#include "pc/program.h"
#include "pc/vga.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr host::Time tick_time{54'925};

// Well above the longest run of polls that a program makes between two pauses.
constexpr int polls_before_rest = 64;
int quiet_polls = 0;
decltype(vga_memory) screen_when_quiet{};

[[maybe_unused]] const bool monitor_connected = (host::connect_monitor(scan_out), true);

host::Time read_clock() {
    host::sleep_until({});
    take_events();
    return host::now();
}

bool program_is_waiting() {
    if (quiet_polls == polls_before_rest) return true;
    if (++quiet_polls == polls_before_rest && screen_when_quiet != vga_memory) {
        // A loop that draws has work to do, although it never pauses.
        screen_when_quiet = vga_memory;
        quiet_polls = 0;
    }
    return false;
}

} // namespace

void take_events() {
    // A destructor may still pause or fade on the way out.
    if (const auto status = host::end_status(); status && std::uncaught_exceptions() == 0) {
        quiet_polls = 0;
        exit_program(*status);
    }

    while (const auto event = host::next_event()) {
        quiet_polls = 0;
        mouse_event(*event);
        key_event(*event);
    }
    serve_midi_driver();
    serve_sample_device();
}

void pause_until(host::Time time) {
    quiet_polls = 0;
    host::sleep_until(time);
    take_events();
}

void poll_input() {
    host::look_for_input();
    take_events();
    if (program_is_waiting()) wait_for_input();
}

void wait_for_input() {
    host::wait_for_input();
    take_events();
}

void delay(int milliseconds) { pause_until(host::now() + std::chrono::milliseconds(milliseconds)); }

std::int64_t milliseconds() { return read_clock() / std::chrono::milliseconds(1); }

std::uint32_t timer_ticks() { return read_clock() / tick_time; }

std::int64_t time_in_seconds() { return host::calendar_seconds(); }

void restart_timer() {
    quiet_polls = 0;
    screen_when_quiet = {};
}

} // namespace pc
