#pragma once

#include <SDL2/SDL.h>

#include "platform/scene.h"

namespace frontend {

// The enabled widgets of the objects in draw order, by widget layer (stable, so equal
// layers keep parents before children), each drawn in canvas pixels by its kind.
void DrawWidgets(SDL_Renderer* renderer, const platform::Scene& scene);

}  // namespace frontend
