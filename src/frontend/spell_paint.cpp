/*
 * Builds round and pointed shapes from sines and cosines. The outline functions only return points
 * for the caller to fill, while the two fill functions build their own triangles and draw them at
 * once. Both fills cut their arc by the same slice rule and place rim points with Around, which
 * fixes the angle convention. They also set the renderer's blend mode and do not put the old one
 * back.
 */
#include "frontend/spell_paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/frame_drawing.h"

namespace frontend {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Slices of at most this angle keep every piece convex and the rims round.
constexpr float kSliceAngle = kTurn / 48;
// Fixed whatever the radius, so each side of an oval spans 15 degrees.
constexpr int kSegments = 24;

// Rounds up so that no slice exceeds the limit: a tenth of a turn is 4.8 slices and becomes 5. The
// minimum of 1 keeps the callers' division valid.
int Slices(float sweep) {
  return std::max(1, static_cast<int>(std::ceil(sweep / kSliceAngle)));
}

}  // namespace

// Sine for x and minus cosine for y put angle 0 straight up; a quarter turn gives the point to the
// right.
SDL_FPoint Around(SDL_FPoint centre, float radius, float angle) {
  return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

CanvasPolygon Disc(SDL_FPoint centre, float radius) {
  return Oval(centre, radius, radius, 0);
}

CanvasPolygon Oval(SDL_FPoint centre, float rx, float ry, float angle) {
  CanvasPolygon outline;
  outline.reserve(kSegments);
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  for (int i = 0; i < kSegments; ++i) {
    const float t = kTurn * static_cast<float>(i) / kSegments;
    const float x = rx * std::cos(t);
    const float y = ry * std::sin(t);
    // The point is scaled to the radii first and turned afterwards; the other way round the angle
    // would not tilt the ellipse.
    outline.push_back({centre.x + x * c - y * s, centre.y + x * s + y * c});
  }
  return outline;
}

// Even corners lie on the outer radius and odd ones on the inner, so 4 tips make 8 corners 45
// degrees apart.
CanvasPolygon Star(SDL_FPoint centre, float outer, float inner, int points, float angle) {
  CanvasPolygon outline;
  const float step = kTurn / static_cast<float>(2 * points);
  for (int i = 0; i < 2 * points; ++i) {
    outline.push_back(
        Around(centre, i % 2 == 0 ? outer : inner, angle + step * static_cast<float>(i)));
  }
  return outline;
}

CanvasPolygon Stroke(SDL_FPoint a, SDL_FPoint b, float width) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  // The floor avoids dividing by zero when both ends coincide; the stroke then collapses to a
  // point.
  const float length = std::max(std::hypot(dx, dy), 1e-4f);
  const float nx = -dy / length * width / 2;
  const float ny = dx / length * width / 2;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

void FillWedge(SDL_Renderer* renderer, SDL_FPoint centre, float radius, float from, float sweep,
               SDL_Color color) {
  if (sweep <= 0) return;
  // More than a full turn would cover some slices twice and blend them darker.
  sweep = std::min(sweep, kTurn);
  const int slices = Slices(sweep);
  const float step = sweep / static_cast<float>(slices);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.push_back({centre, color, {0, 0}});
  for (int i = 0; i <= slices; ++i) {
    vertices.push_back(
        {Around(centre, radius, from + step * static_cast<float>(i)), color, {0, 0}});
  }
  // A fan around vertex 0, the centre; slice i uses rim points i + 1 and i + 2, hence one more rim
  // point than slices.
  for (int i = 0; i < slices; ++i) indices.insert(indices.end(), {0, i + 1, i + 2});
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  DrawTriangles(renderer, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
}

void FillArcBand(SDL_Renderer* renderer, SDL_FPoint centre, float radius, float width, float from,
                 float sweep, SDL_Color color) {
  if (sweep <= 0 || width <= 0) return;
  sweep = std::min(sweep, kTurn);
  const int slices = Slices(sweep);
  const float step = sweep / static_cast<float>(slices);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i <= slices; ++i) {
    const float angle = from + step * static_cast<float>(i);
    vertices.push_back({Around(centre, radius + width / 2, angle), color, {0, 0}});
    // A band wider than twice its radius closes into a disc here instead of crossing over the
    // centre.
    vertices.push_back({Around(centre, std::max(0.0f, radius - width / 2), angle), color, {0, 0}});
  }
  for (int i = 0; i < slices; ++i) {
    const int o = 2 * i;
    // Vertices alternate outer and inner, so slice 1 starts at 2 and its triangles are 2, 3, 4 and
    // 3, 5, 4.
    indices.insert(indices.end(), {o, o + 1, o + 2, o + 1, o + 3, o + 2});
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  DrawTriangles(renderer, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
}

}  // namespace frontend
