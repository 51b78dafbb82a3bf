/*
 * Holds what belongs to the machine as a whole: its interrupt vectors, its equipment, and the ways
 * in which a program ends or asks about memory. A program ends by an exception, so the stack is
 * unwound on the way out, also from a break handler. restart_machine() resets the state kept here
 * and then the devices.
 */
#include "pc/program.h"

#include <cstdlib>

#include <unistd.h>

#include "pc/equipment.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr int interrupted_status = 130;

void end_on_break() { exit_program(interrupted_status); }

struct Vectors {
    InterruptHandler ctrl_c = end_on_break;
    InterruptHandler ctrl_break = end_on_break;
    InterruptHandler keyboard = nullptr;
};

Vectors vectors;

InterruptHandler& vector_of(Interrupt interrupt) {
    if (interrupt == Interrupt::keyboard) return vectors.keyboard;
    return interrupt == Interrupt::ctrl_c ? vectors.ctrl_c : vectors.ctrl_break;
}

} // namespace

Equipment& equipment() {
    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    static Equipment fitted;
    return fitted;
}

void exit_program(int code) { throw ProgramExit{code}; }

std::optional<std::string> get_environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    // A variable that is set but empty gives an empty string, not nullopt.
    if (!value) return std::nullopt;
    return value;
}

// A request for no bytes is refused before strikes() is called.
bool can_allocate(std::size_t bytes) { return bytes > 0 && !equipment().allocation.strikes(); }

std::size_t farcoreleft() { return sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE); }

InterruptHandler get_vector(Interrupt interrupt) { return vector_of(interrupt); }

void set_vector(Interrupt interrupt, InterruptHandler handler) { vector_of(interrupt) = handler; }

void restart_machine() {
    equipment() = {};
    vectors = {};
    restart_console();
    restart_dos_memory();
    restart_drives();
    restart_ems();
    restart_files();
    restart_keyboard();
    restart_keyboard_ports();
    restart_midi_driver();
    restart_mouse_driver();
    restart_real_mode();
    restart_sample_device();
    restart_timer();
    restart_ultramid();
    restart_vesa();
    restart_vga();
}

} // namespace pc
