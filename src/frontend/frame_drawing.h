#pragma once

#include <SDL2/SDL.h>

namespace frontend {

// The frontend draws onto a render target through these alone (tests/layer_rules.sh), so
// the renderer's cache knows where a frame was drawn over and puts the still view back
// there alone before the next frame (TextureCache::PutSteady). Each does what the SDL call
// of the same kind does, with the renderer's draw colour and blend mode.
void DrawTriangles(SDL_Renderer* renderer, const SDL_Vertex* vertices, int count,
                   const int* indices, int indexCount);
void DrawFilledRects(SDL_Renderer* renderer, const SDL_FRect* rects, int count);
// `texture`, or the part `from` of it, stretched over `where`.
void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                 const SDL_FRect& where);
// The whole target, viewport and clip ignored.
void ClearTarget(SDL_Renderer* renderer);

// Tells the cache of `renderer` that `area` (canvas coordinates, within the viewport) was
// drawn over by other means: pixels written straight into the frame.
void MarkDrawn(SDL_Renderer* renderer, const SDL_FRect& area);

}  // namespace frontend
