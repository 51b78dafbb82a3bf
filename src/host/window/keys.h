#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "host/host.h"

namespace host {

/// Makes the PC's keys of SDL's. Characters come as text, after their key, so that the desktop's layout applies.
class KeyTranslator {
public:
    std::optional<Event> key_down(const SDL_KeyboardEvent& key);
    std::optional<Event> text(const SDL_TextInputEvent& input) const;

private:
    Event::Kind last_kind = Event::key;
    bool wants_text = true;
};

/// What a PC keyboard sends when the key goes down or up; nothing for a key that it lacks.
std::vector<Event> scan_bytes(const SDL_KeyboardEvent& key);

} // namespace host
