/*
 * Turns the host's key events into a queue of keys, which the program reads whole, byte by byte or
 * as a line. Readers that find the queue empty keep polling, and the input that arrives meanwhile
 * fills it. A byte reader may leave the second half of an extended key behind, and the other calls
 * have to allow for it.
 */
#include "pc/keyboard.h"

#include <deque>
#include <optional>
#include <utility>

#include "pc/console.h"
#include "pc/keyboard_ports.h"
#include "pc/program.h"
#include "pc/timer.h"
#include "pc/vga.h"
#include "pc/wiring.h"

namespace pc {
namespace {

constexpr std::size_t buffer_size = 32;
constexpr int last_character = 0xff;

std::deque<Key> buffer;
std::optional<std::uint8_t> second_byte;

void store(const host::Event& event) {
    const bool repeated = event.kind == host::Event::repeated_key;
    // Repeats must not pile up while the program is busy, and act long after the key was let go.
    if (buffer.size() >= (repeated ? 1 : buffer_size)) return;
    // The low byte is the scan code: 0x13b gives 0x3b, which is scan_f1.
    if (event.code > last_character) {
        buffer.push_back({event.digit, static_cast<std::uint8_t>(event.code), repeated});
    } else {
        buffer.push_back({static_cast<char>(event.code), 0, repeated});
    }
}

Key take_key() {
    // A second byte left over would make key_waiting() true with an empty buffer, and front()
    // needs an element.
    second_byte.reset();
    while (!key_waiting()) wait_for_input();
    const Key key = buffer.front();
    buffer.pop_front();
    return key;
}

} // namespace

void key_event(const host::Event& event) {
    if (event.kind == host::Event::scan_byte) send_scan_byte(event.code);
    // A program with its own keyboard handler gets scan bytes alone, and nothing is queued.
    if (get_vector(Interrupt::keyboard)) return;

    if (event.kind == host::Event::ctrl_break) get_vector(Interrupt::ctrl_break)();
    if (event.kind != host::Event::key && event.kind != host::Event::repeated_key) return;

    if (event.code == host::ctrl_c_key) {
        get_vector(Interrupt::ctrl_c)();
    } else {
        store(event);
    }
}

bool key_waiting() {
    if (second_byte || !buffer.empty()) return true;
    poll_input();
    return !buffer.empty();
}

Key read_key() {
    if (second_byte) return {.scan_code = *std::exchange(second_byte, std::nullopt)};
    const Key key = take_key();
    if (!key.repeated && get_video_mode() != text_mode) clear_console();
    return key;
}

std::uint8_t read_key_byte() {
    if (second_byte) return read_key().scan_code;
    const Key key = read_key();
    // F1 gives 0 now and 0x3b at the next call. A keypad digit has a scan code too, but its
    // character is not 0, so it stays one byte.
    if (key.character == 0) second_byte = key.scan_code;
    return key.character;
}

std::string read_line(std::size_t longest) {
    std::string line;
    // Uses take_key() because read_key() would clear the console over a picture. Extended keys
    // have character 0 and are ignored, and a full line still takes Backspace and Enter.
    for (char key = take_key().character; key != enter_key; key = take_key().character) {
        if (key == backspace_key && !line.empty()) {
            line.pop_back();
            print("\b \b");
        } else if (key >= ' ' && line.size() < longest) {
            line += key;
            print({&key, 1});
        }
    }
    print("\n");
    return line;
}

void forget_keys() {
    buffer.clear();
    second_byte.reset();
}

void wait_key() {
    while (read_key().repeated) {
    }
}

void restart_keyboard() {
    buffer.clear();
    second_byte.reset();
}

} // namespace pc
