#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What the stand-in PC needs of the real one. A program links one of two bodies: a window, or none.
namespace host {

/// Counted from the start of the program.
using Time = std::chrono::microseconds;

inline constexpr Time frame_time{1'000'000 / 70};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

/// Console text lies over the picture and must be legible whatever the palette holds.
enum class Lettering : std::uint8_t { none, paper, ink };

/// What the monitor shows. Its size may change from one frame to the next.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::array<Colour, 256> palette{};
    std::vector<Lettering> lettering; ///< one for each pixel, or empty

    Colour colour_at(int x, int y) const {
        constexpr Colour paper{0, 0, 0};
        constexpr Colour ink{224, 224, 224};
        const int index = y * width + x;
        if (lettering.empty() || lettering[index] == Lettering::none) return palette[pixels[index]];
        return lettering[index] == Lettering::ink ? ink : paper;
    }
    bool operator==(const Frame&) const = default;
};

/// The host calls the source whenever it wants a frame, but only from within the three functions that wait or look.
void connect_monitor(Frame (*source)());

/// Makes way for a program that this one starts: the window is gone until the next wait or look for input.
/// A headless program hands over its script, from the command in hand on; queued input that it has not used is lost.
void close_window();

/// Keys that give no character: 256 plus their scan code.
enum SpecialKey {
    key_f1 = 0x13b,
    key_f2,
    key_f3,
    key_home = 0x147,
    key_up,
    key_page_up,
    key_left = 0x14b,
    key_right = 0x14d,
    key_end = 0x14f,
    key_down,
    key_page_down,
    key_insert,
    key_delete,
};

inline constexpr int ctrl_c_key = 3;
inline constexpr int left_button = 1;
inline constexpr int right_button = 2;

struct Event {
    enum Kind { motion, press, release, key, repeated_key, ctrl_break, scan_byte };

    Kind kind = motion;
    int code = 0; ///< the button, or a character, or a SpecialKey, or what a PC keyboard sends
    int x = 0;    ///< of a motion, in the frame's pixels
    int y = 0;
    char digit = 0; ///< what a cursor key of the keypad also gives, under Num Lock
    Time time{};
};

Time now();

/// The calendar time, in seconds since 1970.
std::int64_t calendar_seconds();

/// The program pauses and will run on by itself. With a time gone by, this only keeps the window alive.
void sleep_until(Time time);

/// The program polls for input. Never sleeps.
void look_for_input();

/// The program has nothing to do until input comes. Returns when some has, or after a frame or a few.
void wait_for_input();

/// The oldest input that has come in.
std::optional<Event> next_event();

/// The status with which the program must end, once the window has been closed or could not be opened.
std::optional<int> end_status();

void write_console(std::string_view text);

/// The headless host names the file opened last in its answers.
void note_opened_file(std::string_view name);

} // namespace host
