#pragma once

#include <SDL2/SDL.h>

#include "platform/scene.h"

namespace frontend {

// The gamepad's focus ring: a gold frame around the button or slot it is on, if any.
void DrawFocusRing(SDL_Renderer* renderer, const platform::Scene& scene);

}  // namespace frontend
