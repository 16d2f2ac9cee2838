#pragma once

#include <SDL2/SDL.h>

#include "platform/color.h"

namespace frontend {

// Drawing primitives on canvas coordinates, shared by the world and the widget drawing.

SDL_Color ToSdlColor(const platform::Color& color);
// The same colour with its red, green and blue scaled by `factor` (alpha kept).
SDL_Color Shade(SDL_Color color, float factor);
// The same colour with its alpha multiplied by `opacity` (0 … 1).
SDL_Color Faded(SDL_Color color, float opacity);

// No blending for an opaque colour: it covers what is under it either way, and SDL's
// software renderer fills without blending many times faster (triangles that blend go
// through a scratch surface each).
SDL_BlendMode BlendFor(SDL_Color color);

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color color);
// A frame `thickness` pixels wide just inside the rectangle.
void OutlineRect(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color color, float thickness);
// A rectangle shading from `top` at its top edge to `bottom` at its bottom edge.
void FillVerticalGradient(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color top,
                          SDL_Color bottom);

}  // namespace frontend
