#include "frontend/paint.h"

#include <algorithm>
#include <cmath>

#include "frontend/frame_drawing.h"
#include "frontend/texture_cache.h"

namespace frontend {
namespace {

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// An opaque gradient as bands of rows of one colour, each filled without blending: every
// pixel row takes the colour at its centre, as the gradient's triangles shade it, and a
// sky costs as little as a copy of its picture, with no picture to keep.
void FillOpaqueGradient(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color top,
                        SDL_Color bottom) {
  if (rect.h <= 0 || rect.w <= 0) return;
  const int first = static_cast<int>(std::ceil(rect.y - 0.5f));
  const int end = static_cast<int>(std::ceil(rect.y + rect.h - 0.5f));
  const auto at = [&](int row) {
    const float t = (static_cast<float>(row) + 0.5f - rect.y) / rect.h;
    auto mix = [t](Uint8 a, Uint8 b) {
      return static_cast<Uint8>(std::lround(a + (static_cast<float>(b) - a) * t));
    };
    return SDL_Color{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
  };
  for (int row = first; row < end;) {
    const SDL_Color color = at(row);
    int next = row + 1;
    while (next < end) {
      const SDL_Color c = at(next);
      if (c.r != color.r || c.g != color.g || c.b != color.b) break;
      ++next;
    }
    const SDL_FRect band{rect.x, static_cast<float>(row), rect.w, static_cast<float>(next - row)};
    FillRect(renderer, band, color);
    row = next;
  }
}

// Fills the rectangles with SDL's blending of `color`, straight into the frame's pixels
// where the span canvas draws (on a software renderer one SDL rectangle that blends costs
// several times its pixels' plain arithmetic).
void FillRects(SDL_Renderer* renderer, const SDL_FRect* rects, int count, SDL_Color color) {
  if (SpanCanvas* spans = SpansOf(renderer)) {
    for (int i = 0; i < count; ++i) spans->FillRect(rects[i], color);
    spans->Flush();
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, BlendFor(color));
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  DrawFilledRects(renderer, rects, count);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

SDL_Color ToSdlColor(const platform::Color& color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_Color Shade(SDL_Color color, float factor) {
  auto scale = [factor](Uint8 c) { return Channel(c / 255.0f * factor); };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

SDL_Color Faded(SDL_Color color, float opacity) {
  return {color.r, color.g, color.b, Channel(color.a / 255.0f * opacity)};
}

SDL_BlendMode BlendFor(SDL_Color color) {
  return color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color color) {
  FillRects(renderer, &rect, 1, color);
}

void OutlineRect(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color color, float thickness) {
  const float t = std::min({thickness, rect.w / 2, rect.h / 2});
  if (t <= 0) return;
  const SDL_FRect edges[] = {
      {rect.x, rect.y, rect.w, t},
      {rect.x, rect.y + rect.h - t, rect.w, t},
      {rect.x, rect.y + t, t, rect.h - 2 * t},
      {rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t},
  };
  FillRects(renderer, edges, 4, color);
}

void FillVerticalGradient(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color top,
                          SDL_Color bottom) {
  if (top.a == 255 && bottom.a == 255) {
    FillOpaqueGradient(renderer, rect, top, bottom);
    return;
  }
  const float left = rect.x;
  const float right = rect.x + rect.w;
  const float upper = rect.y;
  const float lower = rect.y + rect.h;
  const SDL_Vertex corners[] = {
      {{left, upper}, top, {0, 0}},
      {{right, upper}, top, {0, 0}},
      {{right, lower}, bottom, {0, 0}},
      {{left, lower}, bottom, {0, 0}},
  };
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  DrawTriangles(renderer, corners, 4, triangles, 6);
}

}  // namespace frontend
