#pragma once

#include <SDL2/SDL.h>

#include "platform/input.h"

namespace frontend {

// Passes a key press or release to the game's keyboard: digits of the main row and of
// the keypad, letters, Space, the up arrow, Escape and F3. Other keys, and the repeats
// of a held key, are left out.
void ReportKey(platform::Input& input, const SDL_KeyboardEvent& event);

}  // namespace frontend
