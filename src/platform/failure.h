#pragma once

#include <cstddef>
#include <string_view>

// Failures are told on the console. Callers pass their messages through tr(); each is printed as it is, with a line
// break added.

inline constexpr int fatal_exit_code = 10;

/// Prints the message and waits for a key.
void report_failure(std::string_view message);

/// Prints the message, waits for a key and ends the program with code 10.
[[noreturn]] void fatal_failure(std::string_view message);

/// Goes back to the text screen, prints the message and ends the program with code 10. No key is asked for, but the
/// window stays long enough to be read.
[[noreturn]] void exit_with_message(std::string_view message);

/// Whether there is room for a block. If not, reports "UNABLE TO ALLOCATE MEMORY" and waits for a key.
[[nodiscard]] bool allocate_or_report(std::size_t bytes);

/// Without room for a block, prints "UNABLE TO ALLOCATE MEMORY" and ends the program with code 10 at once.
void allocate_or_exit(std::size_t bytes);
