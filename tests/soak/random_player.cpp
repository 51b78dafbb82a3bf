/*
 * Builds scripts of random gestures, starting from where the mouse is and wandering from place to
 * place. A burst has 1 to 120 gestures, each drawn without regard to what the game shows. Pauses
 * between them are added for a hurried burst.
 */
#include "soak/random_player.h"

#include <algorithm>

#include "platform/mouse.h"
#include "platform/screen.h"
#include "support/luck.h"

namespace {

constexpr int longest_burst = 120;
constexpr int longest_pause_ms = 400;

constexpr std::array named_keys{"enter", "backspace", "space", "f1",   "f2",   "f3", "up", "down", "left",
                                "right", "home",      "end",   "pgup", "pgdn", "y",  "n",  "p",    "q"};

struct Point {
    int x;
    int y;
};

// Half of the time close to the last place, where a button has its neighbours.
Point aim(Point last) {
    // A near aim is not held to the screen: from x 5 it can reach -7.
    constexpr int reach = 12;
    if (one_in(2)) return {last.x + between(-reach, reach), last.y + between(-reach, reach)};
    return {luck.chance(screen_width), luck.chance(screen_height)};
}

// One text in four is all nines, the largest number of its length; ten of them exceed a 32-bit
// integer.
std::string digits() {
    constexpr int most_digits = 10;
    std::string text(between(1, most_digits), '9');
    if (!one_in(4)) std::ranges::generate(text, [] { return static_cast<char>(between('0', '9')); });
    return text;
}

std::string with_place(std::string verb, Point place) {
    return verb + ' ' + std::to_string(place.x) + ' ' + std::to_string(place.y);
}

void add_gesture(Script& script, Point place) {
    constexpr int longest_hold_ms = 2000;
    // Of the 16 draws, 2 give a named key, 10 a click and the other four cases 1 each.
    switch (luck.chance(16)) {
    case 0:
    case 1:
        return script.push_back(std::string("key ") + any_of(named_keys));
    case 2:
        return script.push_back("type " + std::string(1, static_cast<char>(between(1, UINT8_MAX))));
    case 3:
        script.push_back("type " + digits());
        return script.push_back("key enter");
    case 4:
        return script.push_back(with_place(one_in(2) ? "rclick" : "move", place));
    case 5:
        return script.push_back(hold(place.x, place.y, luck.chance(longest_hold_ms)));
    default:
        return script.push_back(click(place.x, place.y));
    }
}

Script burst(bool hurried) {
    Script script;
    Point place{mx, my};
    for (int left = between(1, longest_burst); left > 0; --left) {
        place = aim(place);
        add_gesture(script, place);
        // A run straight after an input keeps the player from settling the game. Digits and their
        // enter have no run between them, so there he settles even in a hurry.
        if (hurried) script.push_back("run " + std::to_string(luck.chance(longest_pause_ms)));
    }
    return script;
}

} // namespace

Script random_burst() { return burst(one_in(4)); }

Script hurried_burst() { return burst(true); }
