#pragma once

#include <vector>

#include <SDL2/SDL.h>

namespace frontend {

// Filled polygons on canvas coordinates, as SDL geometry (frame_drawing.h). Polygons are convex
// outlines in either winding; fills are fans of triangles.
using CanvasPolygon = std::vector<SDL_FPoint>;

// One colour all over (its alpha blends).
void FillPolygon(SDL_Renderer* renderer, const CanvasPolygon& polygon, SDL_Color color);

// The colours of FillShadedPolygon: `color` brightened at the polygon's top edge, darkened
// at its bottom, linear in between.
class VerticalShading {
 public:
  VerticalShading(const CanvasPolygon& polygon, SDL_Color color);
  SDL_Color At(float y) const;

 private:
  SDL_Color color_;
  float top_ = 0;
  float span_ = 1;
};

// Lit from above: `color` brightened at the top of the polygon and darkened at its
// bottom, so a part reads as rounded.
void FillShadedPolygon(SDL_Renderer* renderer, const CanvasPolygon& polygon, SDL_Color color);

// An ellipse of radii `rx` and `ry` around (cx, cy) as a polygon of 18 sides; a disc when
// only one radius is given.
CanvasPolygon Disc(float cx, float cy, float rx, float ry);
inline CanvasPolygon Disc(float cx, float cy, float r) {
  return Disc(cx, cy, r, r);
}

// The polygon grown outwards by `pixels` on every side (mitred corners, capped).
CanvasPolygon Grow(const CanvasPolygon& polygon, float pixels);

// A soft round light added onto what is drawn: `color` at the centre fading to nothing
// at `radius`, scaled by `strength` (0 … 1).
void FillGlow(SDL_Renderer* renderer, SDL_FPoint centre, float radius, SDL_Color color,
              float strength);

}  // namespace frontend
