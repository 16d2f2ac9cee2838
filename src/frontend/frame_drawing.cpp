/*
 * Wraps SDL's drawing calls so that each one first reports the area it covers to the renderer's
 * texture cache, if there is one. The drawing itself goes ahead either way.
 */
#include "frontend/frame_drawing.h"

#include <algorithm>

#include "frontend/texture_cache.h"

namespace frontend {

void MarkDrawn(SDL_Renderer* renderer, const SDL_FRect& area) {
  if (TextureCache* cache = TextureCache::For(renderer)) cache->Drawn(area);
}

void DrawTriangles(SDL_Renderer* renderer, const SDL_Vertex* vertices, int count,
                   const int* indices, int indexCount) {
  // The bounds below start from the first vertex, so there must be one.
  if (count <= 0) return;
  float left = vertices[0].position.x;
  float right = left;
  float top = vertices[0].position.y;
  float bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, vertices[i].position.x);
    right = std::max(right, vertices[i].position.x);
    top = std::min(top, vertices[i].position.y);
    bottom = std::max(bottom, vertices[i].position.y);
  }
  // Marks the bounding box of all the vertices, even those no index uses, so it can be larger than
  // what is drawn.
  MarkDrawn(renderer, {left, top, right - left, bottom - top});
  SDL_RenderGeometry(renderer, nullptr, vertices, count, indices, indexCount);
}

void DrawFilledRects(SDL_Renderer* renderer, const SDL_FRect* rects, int count) {
  // Marked one by one, so the gaps between distant rectangles are not reported as drawn over.
  for (int i = 0; i < count; ++i) MarkDrawn(renderer, rects[i]);
  SDL_RenderFillRectsF(renderer, rects, count);
}

void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                 const SDL_FRect& where) {
  MarkDrawn(renderer, where);
  SDL_RenderCopyF(renderer, texture, from, &where);
}

void ClearTarget(SDL_Renderer* renderer) {
  if (TextureCache* cache = TextureCache::For(renderer)) cache->DrawnAll();
  SDL_RenderClear(renderer);
}

}  // namespace frontend
