#pragma once

#include <SDL.h>

namespace host {

/// A ball on the grass.
void set_icon(SDL_Window* window);

} // namespace host
