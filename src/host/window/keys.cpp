/*
 * Turns SDL's key presses into the program's events. A key with a fixed meaning gives its event at
 * once, from the table or by a rule. For another, key_down notes that text is wanted, and the text
 * event that follows supplies the character with the kind noted for the key.
 */
#include "host/window/keys.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

struct Binding {
    SDL_Keycode key;
    int code;
    // Zero for a key that gives no digit.
    char digit = 0;
};

constexpr auto bindings = std::to_array<Binding>({
    {SDLK_RETURN, '\r'},
    {SDLK_KP_ENTER, '\r'},
    {SDLK_BACKSPACE, '\b'},
    {SDLK_TAB, '\t'},
    {SDLK_ESCAPE, '\x1b'},
    {SDLK_F1, key_f1},
    {SDLK_F2, key_f2},
    {SDLK_F3, key_f3},
    {SDLK_HOME, key_home},
    {SDLK_UP, key_up},
    {SDLK_PAGEUP, key_page_up},
    {SDLK_LEFT, key_left},
    {SDLK_RIGHT, key_right},
    {SDLK_END, key_end},
    {SDLK_DOWN, key_down},
    {SDLK_PAGEDOWN, key_page_down},
    {SDLK_INSERT, key_insert},
    {SDLK_DELETE, key_delete},
    {SDLK_KP_7, key_home, '7'},
    {SDLK_KP_8, key_up, '8'},
    {SDLK_KP_9, key_page_up, '9'},
    {SDLK_KP_4, key_left, '4'},
    {SDLK_KP_6, key_right, '6'},
    {SDLK_KP_1, key_end, '1'},
    {SDLK_KP_2, key_down, '2'},
    {SDLK_KP_3, key_page_down, '3'},
});

std::optional<Event> translate(const SDL_Keysym& key, Event::Kind kind) {
    if (key.mod & KMOD_CTRL) {
        if (key.sym == SDLK_c) return Event{.kind = kind, .code = ctrl_c_key};
        // Has a kind of its own, so a repeat is not told apart from the first press.
        if (key.sym == SDLK_PAUSE || key.sym == SDLK_CANCEL) return Event{.kind = Event::ctrl_break};
    }
    // Both sets of codes run on without a gap: F4 lies 3 above F1 and gives 0x13e.
    if (key.sym >= SDLK_F4 && key.sym <= SDLK_F10) return Event{.kind = kind, .code = key_f1 + (key.sym - SDLK_F1)};

    const auto* binding = std::ranges::find(bindings, key.sym, &Binding::key);
    if (binding == bindings.end()) return std::nullopt;
    return Event{.kind = kind, .code = binding->code, .digit = key.mod & KMOD_NUM ? binding->digit : '\0'};
}

} // namespace

std::optional<Event> KeyTranslator::key_down(const SDL_KeyboardEvent& key) {
    last_kind = key.repeat ? Event::repeated_key : Event::key;
    // What is pressed with Alt is meant for the desktop.
    const bool is_ours = !(key.keysym.mod & KMOD_LALT);
    const std::optional<Event> event = is_ours ? translate(key.keysym, last_kind) : std::nullopt;
    // Also stops the text of a key that has given its event already, which would otherwise count
    // twice.
    wants_text = is_ours && !event;
    return event;
}

std::optional<Event> KeyTranslator::text(const SDL_TextInputEvent& input) const {
    // A letter beyond ASCII is in none of the fonts, but it is still a key to whoever waits for any.
    constexpr int other_character = 0xfe;
    if (!wants_text) return std::nullopt;
    // SDL sends UTF-8, in which only ASCII takes a single byte. An é takes two, so its second is
    // not the terminator.
    return Event{.kind = last_kind, .code = input.text[1] == '\0' ? input.text[0] : other_character};
}

} // namespace host
