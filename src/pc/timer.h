#pragma once

#include <cstdint>

namespace pc {

void delay(int milliseconds);

/// Time since the start, in milliseconds, and in the timer's ticks of 18.2 to the second. A loop may spin on either.
std::int64_t milliseconds();
std::uint32_t timer_ticks();

/// The calendar time, in seconds since 1970.
std::int64_t time_in_seconds();

/// Rests until there is input, or for a frame or a few.
///
/// A loop that only polls the mouse or the keyboard need not call this: after some dozens of polls that find nothing
/// new, with no delay() or wait_retrace() among them, the program counts as waiting and each poll rests. So a loop that
/// runs on by itself must call one of those two, if only as delay(0).
void wait_for_input();

} // namespace pc
