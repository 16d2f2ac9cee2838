#pragma once

#include <vector>

#include <SDL2/SDL.h>

#include "frontend/polygon_paint.h"
#include "frontend/rig_shapes.h"
#include "frontend/span_canvas.h"
#include "platform/color.h"

namespace frontend {

// Colour arithmetic for palettes: channels scaled (alpha kept), and a blend from a to b.
platform::Color Scaled(const platform::Color& color, float factor);
platform::Color Blend(const platform::Color& a, const platform::Color& b, float t);

// Where a character stands on the canvas: its feet, the scale, and which way it faces.
struct CharacterPlacement {
  SDL_FPoint feet{0, 0};
  float pixelsPerUnit = 40;
  int facing = 1;
};

// Draws rig parts given in character space onto the canvas, mirrored for characters
// that face left: outlined parts lit from above, flat marks, and glows.
// On a target with a SpanCanvas (texture_cache.h) the parts and glows are drawn by it,
// straight into the frame's pixels, until the painter goes.
class CharacterPainter {
 public:
  CharacterPainter(SDL_Renderer* renderer, const CharacterPlacement& placement);
  ~CharacterPainter();

  // A part with a darker outline; `shade` below 1 darkens it (far limbs).
  void Part(const Shape& shape, const platform::Color& color, float shade = 1) const;
  // Overlapping parts outlined as one silhouette.
  void Merged(const std::vector<Shape>& shapes, const platform::Color& color,
              float shade = 1) const;
  // A mark without an outline: eyes, cracks, highlights.
  void Flat(const Shape& shape, const platform::Color& color, float alpha = 1) const;
  // A light added over the picture, `radius` in world units.
  void Glow(platform::Vec2 at, float radius, const platform::Color& color, float strength) const;

  SDL_FPoint ToCanvas(platform::Vec2 p) const;

 private:
  CanvasPolygon OnCanvas(const Shape& shape) const;

  void Fill(const CanvasPolygon& polygon, SDL_Color color) const;
  void FillShaded(const CanvasPolygon& polygon, SDL_Color color) const;

  SDL_Renderer* renderer_;
  SpanCanvas* spans_;
  CharacterPlacement placement_;
  float outline_;
};

}  // namespace frontend
