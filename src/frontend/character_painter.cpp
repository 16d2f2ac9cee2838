/*
 * Draws a character's shapes and lights onto the canvas. Each drawing call first turns
 * character-space points and lengths into canvas pixels, then goes to the span canvas if the
 * renderer has one, or else to the functions that take the renderer. That choice is made once, in
 * the constructor, and holds until the destructor flushes the span canvas.
 */
#include "frontend/character_painter.h"

#include <algorithm>

#include "frontend/paint.h"
#include "frontend/polygon_paint.h"
#include "frontend/texture_cache.h"

namespace frontend {
namespace {

// At 40 pixels per unit the outline is 0.03 * 40 = 1.2 pixels wide; the two limits below take over
// under about 33 and above 100 pixels per unit.
constexpr float kOutlineUnits = 0.03f;
constexpr float kMinOutlinePixels = 1.0f;
constexpr float kMaxOutlinePixels = 3.0f;
constexpr float kOutlineShade = 0.35f;

}  // namespace

// The clamp matters for factors above 1: a red of 0.8 scaled by 1.5 would be 1.2 and is held at 1.
platform::Color Scaled(const platform::Color& color, float factor) {
  return {std::clamp(color.r * factor, 0.0f, 1.0f), std::clamp(color.g * factor, 0.0f, 1.0f),
          std::clamp(color.b * factor, 0.0f, 1.0f), color.a};
}

// `t` is not clamped: 0 gives a, 1 gives b, and values outside that range run past them.
platform::Color Blend(const platform::Color& a, const platform::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

CharacterPainter::CharacterPainter(SDL_Renderer* renderer, const CharacterPlacement& placement)
    : renderer_(renderer),
      spans_(SpansOf(renderer)),
      placement_(placement),
      outline_(std::clamp(kOutlineUnits * placement.pixelsPerUnit, kMinOutlinePixels,
                          kMaxOutlinePixels)) {}

CharacterPainter::~CharacterPainter() {
  if (spans_ != nullptr) spans_->Flush();
}

void CharacterPainter::Fill(const CanvasPolygon& polygon, SDL_Color color) const {
  if (spans_ != nullptr)
    spans_->Fill(polygon, color);
  else
    FillPolygon(renderer_, polygon, color);
}

void CharacterPainter::FillShaded(const CanvasPolygon& polygon, SDL_Color color) const {
  if (spans_ != nullptr)
    spans_->FillShaded(polygon, color);
  else
    FillShadedPolygon(renderer_, polygon, color);
}

SDL_FPoint CharacterPainter::ToCanvas(platform::Vec2 p) const {
  // Canvas y grows downward, so the height is subtracted. With the feet at (100, 200), 40 pixels
  // per unit and facing -1, the point (0.5, 1) lands at (80, 160).
  return {placement_.feet.x + placement_.facing * p.x * placement_.pixelsPerUnit,
          placement_.feet.y - p.y * placement_.pixelsPerUnit};
}

CanvasPolygon CharacterPainter::OnCanvas(const Shape& shape) const {
  CanvasPolygon polygon;
  polygon.reserve(shape.size());
  for (platform::Vec2 p : shape) polygon.push_back(ToCanvas(p));
  return polygon;
}

void CharacterPainter::Part(const Shape& shape, const platform::Color& color, float shade) const {
  Merged({shape}, color, shade);
}

void CharacterPainter::Merged(const std::vector<Shape>& shapes, const platform::Color& color,
                              float shade) const {
  std::vector<CanvasPolygon> polygons;
  polygons.reserve(shapes.size());
  for (const Shape& shape : shapes) polygons.push_back(OnCanvas(shape));
  const SDL_Color fill = Shade(ToSdlColor(color), shade);
  // Outlines of all the shapes go down before the first fill. Drawn shape by shape, a later
  // outline would cut across a neighbour's fill where the two overlap.
  for (const CanvasPolygon& polygon : polygons)
    Fill(Grow(polygon, outline_), Shade(fill, kOutlineShade));
  for (const CanvasPolygon& polygon : polygons) FillShaded(polygon, fill);
}

void CharacterPainter::Flat(const Shape& shape, const platform::Color& color, float alpha) const {
  platform::Color c = color;
  // Multiplies the colour's own alpha: 0.8 with an `alpha` of 0.5 gives 0.4.
  c.a *= alpha;
  Fill(OnCanvas(shape), ToSdlColor(c));
}

void CharacterPainter::Glow(platform::Vec2 at, float radius, const platform::Color& color,
                            float strength) const {
  const SDL_FPoint centre = ToCanvas(at);
  const float pixels = radius * placement_.pixelsPerUnit;
  if (spans_ != nullptr)
    spans_->Glow(centre, pixels, ToSdlColor(color), strength);
  else
    FillGlow(renderer_, centre, pixels, ToSdlColor(color), strength);
}

}  // namespace frontend
