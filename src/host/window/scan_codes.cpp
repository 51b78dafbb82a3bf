/*
 * Works out the bytes that a PC keyboard sends for a key, from the key's place and not from its
 * character. The place's name is looked up among the extended keys, which adds a prefix and swaps
 * in the name of a plain key. The position of that name among the plain keys is the scan code.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "host/window/keys.h"

namespace host {
namespace {

constexpr int extended_prefix = 0xe0;
// Marks a release: the A key sends 0x1e when it goes down and 0x9e when it comes up.
constexpr int break_bit = 0x80;

// By SDL's names for their places, from scan code 1 on.
constexpr auto plain_keys = std::to_array<std::string_view>({
    "Escape",     "1",        "2",        "3",          "4",           "5",         "6",        "7",
    "8",          "9",        "0",        "-",          "=",           "Backspace", //
    "Tab",        "Q",        "W",        "E",          "R",           "T",         "Y",        "U",
    "I",          "O",        "P",        "[",          "]",           "Return", //
    "Left Ctrl",  "A",        "S",        "D",          "F",           "G",         "H",        "J",
    "K",          "L",        ";",        "'",          "`", //
    "Left Shift", "\\",       "Z",        "X",          "C",           "V",         "B",        "N",
    "M",          ",",        ".",        "/",          "Right Shift", //
    "Keypad *",   "Left Alt", "Space",    "CapsLock",                  //
    "F1",         "F2",       "F3",       "F4",         "F5",          "F6",        "F7",       "F8",
    "F9",         "F10",      "Numlock",  "ScrollLock",                                                     //
    "Keypad 7",   "Keypad 8", "Keypad 9", "Keypad -",   "Keypad 4",    "Keypad 5",  "Keypad 6", "Keypad +", //
    "Keypad 1",   "Keypad 2", "Keypad 3", "Keypad 0",   "Keypad .",
});

// A key that sends the prefix, and then the code of its plain twin.
struct ExtendedKey {
    std::string_view name;
    // Must stand in plain_keys, or the key sends nothing at all.
    std::string_view twin;
};

constexpr auto extended_keys = std::to_array<ExtendedKey>({
    {"Keypad Enter", "Return"},
    {"Right Ctrl", "Left Ctrl"},
    {"Keypad /", "/"},
    {"Right Alt", "Left Alt"},
    {"Home", "Keypad 7"},
    {"Up", "Keypad 8"},
    {"PageUp", "Keypad 9"},
    {"Left", "Keypad 4"},
    {"Right", "Keypad 6"},
    {"End", "Keypad 1"},
    {"Down", "Keypad 2"},
    {"PageDown", "Keypad 3"},
    {"Insert", "Keypad 0"},
    {"Delete", "Keypad ."},
});

} // namespace

// Up is extended and has the twin Keypad 8, the 72nd plain key. It sends 0xe0 and 0x48 when
// pressed, 0xe0 and 0xc8 when released.
std::vector<Event> scan_bytes(const SDL_KeyboardEvent& key) {
    std::vector<Event> bytes;
    // SDL names a scan code by the key's place, whatever layout the desktop has, and the tables
    // must spell the names just as SDL does.
    std::string_view name = SDL_GetScancodeName(key.keysym.scancode);
    if (const auto* extended = std::ranges::find(extended_keys, name, &ExtendedKey::name);
        extended != extended_keys.end()) {
        bytes.push_back({.kind = Event::scan_byte, .code = extended_prefix});
        name = extended->twin;
    }
    const auto* place = std::ranges::find(plain_keys, name);
    // Keys in neither table, such as F11, end here.
    if (place == plain_keys.end()) return {};
    // The table starts at index 0 but the codes at 1.
    const int code = place - plain_keys.begin() + 1;
    bytes.push_back({.kind = Event::scan_byte, .code = key.state == SDL_PRESSED ? code : code | break_bit});
    return bytes;
}

} // namespace host
