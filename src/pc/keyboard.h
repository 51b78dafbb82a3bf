#pragma once

#include <cstdint>
#include <string>

namespace pc {

inline constexpr char backspace_key = '\b';
inline constexpr char enter_key = '\r';

enum ScanCode : std::uint8_t {
    scan_f1 = 0x3b,
    scan_f2,
    scan_f3,
    scan_home = 0x47,
    scan_up,
    scan_page_up,
    scan_left = 0x4b,
    scan_right = 0x4d,
    scan_end = 0x4f,
    scan_down,
    scan_page_down,
};

struct Key {
    char character = 0;         ///< 0 for an extended key
    std::uint8_t scan_code = 0; ///< of an extended key, and of a keypad digit that is a cursor key too
    bool repeated = false;      ///< it comes from a key that is held down
};

/// A poll: see wait_for_input() in pc/timer.h.
bool key_waiting();

/// Waits for a key and takes the whole of it.
Key read_key();

/// Waits for one byte. An extended key gives two: 0, then its scan code.
std::uint8_t read_key_byte();

/// Drops the keys that have been typed ahead.
void forget_keys();

/// Takes a line up to Enter, echoed on the console and open to Backspace. What the console shows stays meanwhile.
std::string read_line(std::size_t longest);

/// Waits for a key that is newly pressed, not held, and drops it.
void wait_key();

} // namespace pc
