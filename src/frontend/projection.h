#pragma once

#include <SDL2/SDL.h>

#include "platform/vec3.h"

namespace frontend {

// World units to canvas pixels: 40 pixels per unit, the world origin at the canvas
// centre, y pointing up (the canvas y points down).
inline constexpr float kPixelsPerUnit = 40.0f;

SDL_FPoint WorldToCanvas(platform::Vec3 world);

}  // namespace frontend
