#include "pc/program.h"

#include <cstdlib>

#include <unistd.h>

#include "pc/equipment.h"

namespace pc {
namespace {

constexpr int interrupted_status = 130;

void end_on_break() { exit_program(interrupted_status); }

InterruptHandler& vector_of(Interrupt interrupt) {
    static InterruptHandler ctrl_c = end_on_break;
    static InterruptHandler ctrl_break = end_on_break;
    static InterruptHandler keyboard = nullptr;
    if (interrupt == Interrupt::keyboard) return keyboard;
    return interrupt == Interrupt::ctrl_c ? ctrl_c : ctrl_break;
}

} // namespace

Equipment& equipment() {
    static Equipment fitted;
    return fitted;
}

void exit_program(int code) { throw ProgramExit{code}; }

std::optional<std::string> get_environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return value;
}

bool can_allocate(std::size_t bytes) { return bytes > 0 && !equipment().allocation.strikes(); }

std::size_t farcoreleft() { return sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE); }

InterruptHandler get_vector(Interrupt interrupt) { return vector_of(interrupt); }

void set_vector(Interrupt interrupt, InterruptHandler handler) { vector_of(interrupt) = handler; }

} // namespace pc
