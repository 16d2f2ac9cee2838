#pragma once

#include <string>

#include <SDL2/SDL.h>

#include "frontend/texture_cache.h"

namespace frontend {

// Paints `paint` (in the picture's own coordinates, the size of `where`) at `where`
// through the renderer's texture cache under `key`: painted once, then only copied.
template <class Paint>
void DrawCachedPicture(SDL_Renderer* r, const std::string& key, const SDL_FRect& where,
                       Paint paint) {
  DrawCached(r, key, where, [paint, where](SDL_Renderer* target, SDL_FPoint origin) {
    // Without a cache the picture is painted in place: the viewport moves its origin.
    SDL_Rect before;
    SDL_RenderGetViewport(target, &before);
    const bool moved = origin.x != 0 || origin.y != 0;
    if (moved) {
      const SDL_Rect at{static_cast<int>(origin.x), static_cast<int>(origin.y),
                        static_cast<int>(where.w), static_cast<int>(where.h)};
      SDL_RenderSetViewport(target, &at);
    }
    paint(target);
    if (moved) SDL_RenderSetViewport(target, &before);
  });
}

}  // namespace frontend
