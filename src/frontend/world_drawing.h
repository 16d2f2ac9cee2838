#pragma once

#include <SDL2/SDL.h>

#include "frontend/once_log.h"
#include "platform/scene.h"

namespace frontend {

// The sky behind everything: a vertical gradient from kSkyTop to kSkyBottom.
inline constexpr SDL_Color kSkyTop{92, 148, 214, 255};
inline constexpr SDL_Color kSkyBottom{196, 224, 246, 255};

// It fills the target's whole canvas (CanvasSizeOf), drawn once per canvas size through
// the target's TextureCache when it has one.
void DrawSky(SDL_Renderer* renderer);

// Every object in draw order that has a look, by look layer: a filled box with a darker
// outline centred on its world position, or a posed character (character_look.h); spell and
// boss effects are drawn on their own. Looks that cannot
// be drawn are skipped and reported once through `problems`.
void DrawWorld(SDL_Renderer* renderer, const platform::Scene& scene, OnceLog& problems);

}  // namespace frontend
