/*
 * Replaces the keyboard interrupt handler with one that records in KeyMap which keys are down, for
 * KeyDown() to read. InstallKeyboard() saves the old vectors, so it must run before
 * RestoreKeyboard(), which would otherwise set empty ones.
 */
#include "launcher/qrvlib/keyboard.h"

#include "pc/keyboard.h"
#include "pc/keyboard_ports.h"
#include "pc/program.h"

namespace qrv {
namespace {

constexpr std::uint8_t key_is_down = 0xff;

} // namespace

void InstallKeyboard() {
    keyboard_captured = true;
    KeyMap.fill(0);
    ScanCode = 0;
    // Installed twice, the handler would take itself for the one to restore.
    if (pc::get_vector(pc::Interrupt::keyboard) == KeyboardHandler) return;

    origpmsel = pc::flat_code_selector;
    origpmoff = pc::get_vector(pc::Interrupt::keyboard);
    const pc::RealModeVector vector = pc::get_real_mode_keyboard_vector();
    origrmseg = vector.segment;
    origrmoff = vector.offset;
    pc::set_vector(pc::Interrupt::keyboard, KeyboardHandler);
}

void RestoreKeyboard() {
    pc::set_vector(pc::Interrupt::keyboard, origpmoff);
    pc::set_real_mode_keyboard_vector({origrmseg, origrmoff});
}

void KeyboardHandler() {
    ScanCode = pc::read_port(pc::Port::keyboard_data);
    const std::uint8_t control = pc::read_port(pc::Port::keyboard_control);
    // Raising the acknowledge bit and then writing the old value back tells the keyboard that its
    // byte was taken.
    pc::write_port(pc::Port::keyboard_control, control | pc::keyboard_acknowledge);
    pc::write_port(pc::Port::keyboard_control, control);
    // Press and release share one entry: with the break bit at 0x80, 0x1e sets entry 0x1e and 0x9e
    // clears it.
    KeyMap[ScanCode & ~pc::break_bit] = ScanCode & pc::break_bit ? 0 : key_is_down;
    // Without this the interrupt controller would hold back further keyboard interrupts.
    pc::write_port(pc::Port::interrupt_controller, pc::end_of_interrupt);
}

bool KeyDown(std::uint8_t scan) {
    pc::key_waiting(); // interrupts come only within a poll or a wait
    return KeyMap[scan] != 0;
}

} // namespace qrv
