#pragma once

#include <cstdint>

// The keyboard as a handler of its interrupt sees it. While a program has put one in the vector, each key that goes
// down or up calls it, from within any wait or poll, and the console gets no keys.
namespace pc {

enum class Port { interrupt_controller = 0x20, keyboard_data = 0x60, keyboard_control = 0x61 };

/// In a scan byte: the key went up.
inline constexpr std::uint8_t break_bit = 0x80;
/// Set and cleared again in the control port, it frees the data port for the next byte.
inline constexpr std::uint8_t keyboard_acknowledge = 0x80;
/// No further interrupt comes until the controller has been sent this.
inline constexpr std::uint8_t end_of_interrupt = 0x20;

/// The selector of every handler's code.
inline constexpr std::uint16_t flat_code_selector = 0x0168;

std::uint8_t read_port(Port port);
void write_port(Port port, std::uint8_t value);

struct RealModeVector {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;

    bool operator==(const RealModeVector&) const = default;
};

/// The keyboard's vector for the time that the processor spends in real mode. It is kept, but never called.
RealModeVector get_real_mode_keyboard_vector();
void set_real_mode_keyboard_vector(RealModeVector vector);

/// What the keyboard does with each byte that it has to send.
void send_scan_byte(std::uint8_t byte);

} // namespace pc
