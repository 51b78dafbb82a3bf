/*
 * Models the handshake between a keyboard interrupt handler and its hardware. send_scan_byte()
 * puts a byte in the data port and calls the handler, which has to pulse the top bit of the
 * control port and send end_of_interrupt before the next one. Bytes that come earlier are dropped,
 * not queued.
 */
#include "pc/keyboard_ports.h"

#include "pc/program.h"
#include "pc/wiring.h"

namespace pc {
namespace {

// Where the BIOS keeps its handler.
constexpr RealModeVector bios_keyboard_vector{0xf000, 0x0100};

RealModeVector real_mode_vector = bios_keyboard_vector;
std::uint8_t data = 0;
std::uint8_t control = 0;
bool acknowledged = true;
bool in_service = false;

} // namespace

std::uint8_t read_port(Port port) {
    if (port == Port::keyboard_data) return data;
    return port == Port::keyboard_control ? control : 0;
}

void write_port(Port port, std::uint8_t value) {
    if (port == Port::interrupt_controller && value == end_of_interrupt) in_service = false;
    if (port != Port::keyboard_control) return;
    // Only the fall of the bit counts: writing 0x80 and then 0x00 acknowledges, writing 0x00 twice
    // does not.
    if ((control & keyboard_acknowledge) && !(value & keyboard_acknowledge)) acknowledged = true;
    control = value;
}

RealModeVector get_real_mode_keyboard_vector() { return real_mode_vector; }
void set_real_mode_keyboard_vector(RealModeVector vector) { real_mode_vector = vector; }

void send_scan_byte(std::uint8_t byte) {
    const InterruptHandler handler = get_vector(Interrupt::keyboard);
    if (!handler || !acknowledged || in_service) return;
    data = byte;
    // Both flags change before the call, because the handler resets them through write_port()
    // while it runs.
    acknowledged = false;
    in_service = true;
    handler();
}

void restart_keyboard_ports() {
    real_mode_vector = bios_keyboard_vector;
    data = control = 0;
    acknowledged = true;
    in_service = false;
}

} // namespace pc
