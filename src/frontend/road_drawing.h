#pragma once

#include <SDL2/SDL.h>

namespace frontend {

// The detail of the road on the ground box `ground` (canvas pixels): stones, pebbles and
// darker patches in the earth and tufts of grass standing up from its top edge. The
// pattern is painted once into a tile of the renderer's texture cache and repeated along
// the box from `worldOriginX`, the canvas column of world x 0, so it moves with the
// world as the camera pans.
void DrawRoadDetail(SDL_Renderer* renderer, const SDL_FRect& ground, float worldOriginX);

}  // namespace frontend
