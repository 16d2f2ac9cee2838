#pragma once

#include <SDL2/SDL.h>

#include "platform/scene.h"

namespace frontend {

// The focus ring: a gold frame around the focused button of the dialog shown, else around
// the button or slot the gamepad's focus is on, if any.
void DrawFocusRing(SDL_Renderer* renderer, const platform::Scene& scene);

}  // namespace frontend
