/*
 * Tells the user about failures on the console and, where the caller cannot go on, ends the
 * program. Both message functions that never return share fail_after and differ in the wait they
 * pass to it. The allocation checks answer whether a block would fit; they do not hand one out.
 */
#include "platform/failure.h"

#include "language/language.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/program.h"
#include "pc/timer.h"
#include "platform/screen.h"

namespace {

constexpr int reading_time_ms = 5000;

[[noreturn]] void fail_after(std::string_view message, void (*wait)()) {
    pc::print_line(message);
    try {
        wait();
    } catch (const pc::ProgramExit&) {
        // Closing the window ends the wait, but does not turn the failure into a success.
    }
    pc::exit_program(fatal_exit_code);
}

bool allocate_or_say(std::size_t bytes) {
    if (pc::can_allocate(bytes)) return true;
    pc::print_line(tr("UNABLE TO ALLOCATE MEMORY"));
    return false;
}

} // namespace

void report_failure(std::string_view message) {
    pc::print_line(message);
    pc::wait_key();
}

void fatal_failure(std::string_view message) { fail_after(message, pc::wait_key); }

void exit_with_message(std::string_view message) {
    // The mode goes back before the message is printed, because a mode change clears the console.
    old_video_mode();
    fail_after(message, [] { pc::delay(reading_time_ms); });
}

bool allocate_or_report(std::size_t bytes) {
    // Success returns at once; the key is awaited only after a message.
    if (allocate_or_say(bytes)) return true;
    pc::wait_key();
    return false;
}

void allocate_or_exit(std::size_t bytes) {
    if (!allocate_or_say(bytes)) pc::exit_program(fatal_exit_code);
}
