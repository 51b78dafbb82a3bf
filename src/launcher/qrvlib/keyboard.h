#pragma once

#include <array>
#include <cstdint>

// A keyboard handler for programs that ask which keys are held. While it is installed the console gets no keys.
namespace qrv {

/// By scan code: 0xff while the key is down.
inline std::array<std::uint8_t, 256> KeyMap{};
/// The last byte that the keyboard sent.
inline std::uint8_t ScanCode = 0;
/// Stays set after RestoreKeyboard().
inline bool keyboard_captured = false;

/// The vectors as InstallKeyboard() found them, for protected mode and for real mode.
inline std::uint16_t origpmsel = 0;
inline void (*origpmoff)() = nullptr;
inline std::uint16_t origrmseg = 0;
inline std::uint16_t origrmoff = 0;

void InstallKeyboard();
void RestoreKeyboard();
void KeyboardHandler();

/// A loop may spin on this.
bool KeyDown(std::uint8_t scan);

} // namespace qrv
