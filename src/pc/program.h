#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

/// Thrown to end the program, also out of any wait or poll once the window has been closed. `main` catches it.
struct ProgramExit {
    int code = 0;
};

[[noreturn]] void exit_program(int code);

std::optional<std::string> get_environment(std::string_view name);

/// Whether the heap gives a block; ask before making the container. It refuses an empty one, and what a test says.
[[nodiscard]] bool can_allocate(std::size_t bytes);

/// The bytes of memory that are free.
std::size_t farcoreleft();

enum class Interrupt { keyboard = 0x09, ctrl_break = 0x1b, ctrl_c = 0x23 };
using InterruptHandler = void (*)();

/// The two breaks start out with a handler that ends the program. The keyboard's is null while the BIOS has it.
InterruptHandler get_vector(Interrupt interrupt);
void set_vector(Interrupt interrupt, InterruptHandler handler);

/// Puts the whole machine back as the program finds it when it starts: its equipment, its vectors, every device and
/// every drive. For test programs, whose tests share one process; the host is restarted on its own.
void restart_machine();

} // namespace pc
