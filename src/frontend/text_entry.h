#pragma once

#include <SDL2/SDL.h>

#include "platform/scene.h"

namespace frontend {

// Routes keyboard events to the focused input field (platform/widgets/input_field.h):
// typed text, backspace, Enter, Escape and Ctrl+V paste. Returns true when the event
// went to a field, so the caller keeps it from the game's keyboard. A press of the
// pointer anywhere but on the focused field takes its focus away.
bool RouteTextEntry(const platform::Scene& scene, const SDL_Event& event);

}  // namespace frontend
