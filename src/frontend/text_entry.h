#pragma once

#include <SDL2/SDL.h>

#include "frontend/fonts.h"
#include "platform/scene.h"

namespace frontend {

// Routes keyboard events to the focused input field (platform/widgets/input_field.h):
// typed text, backspace and delete, the caret keys (arrows, Home, End), Enter, Escape
// and Ctrl+V paste. Returns true when the event went to a field, so the caller keeps it
// from the game's keyboard. A press of the pointer on a field puts its caret at the
// nearest place between characters (measured with `fonts`); a press anywhere but on
// the focused field takes its focus away.
bool RouteTextEntry(const platform::Scene& scene, const SDL_Event& event, Fonts& fonts);

}  // namespace frontend
