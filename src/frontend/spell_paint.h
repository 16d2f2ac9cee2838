#pragma once

#include <SDL2/SDL.h>

#include "frontend/polygon_paint.h"

namespace frontend {

// Round and pointed outlines on canvas coordinates for the spell icons and effects.
// Angles are radians clockwise from straight up (screen y grows downwards).

CanvasPolygon Disc(SDL_FPoint centre, float radius);
// An ellipse turned by `angle`.
CanvasPolygon Oval(SDL_FPoint centre, float rx, float ry, float angle);
// A star of `points` tips between the two radii, the first tip at `angle`.
CanvasPolygon Star(SDL_FPoint centre, float outer, float inner, int points, float angle = 0);
// A straight stroke `width` wide from a to b.
CanvasPolygon Stroke(SDL_FPoint a, SDL_FPoint b, float width);
// The point `radius` from `centre` at `angle`.
SDL_FPoint Around(SDL_FPoint centre, float radius, float angle);

// A pie slice from angle `from` sweeping `sweep` clockwise (any size up to a full turn).
void FillWedge(SDL_Renderer* renderer, SDL_FPoint centre, float radius, float from, float sweep,
               SDL_Color color);
// A band `width` wide around a circle, over the arc from `from` sweeping `sweep`.
void FillArcBand(SDL_Renderer* renderer, SDL_FPoint centre, float radius, float width, float from,
                 float sweep, SDL_Color color);

}  // namespace frontend
