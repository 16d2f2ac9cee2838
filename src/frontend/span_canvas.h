#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "frontend/polygon_paint.h"

namespace frontend {

// A frame-sized copy of the target's pixels that the parts and lights of a character are
// drawn into row by row, then handed back to the frame in one copy. SDL's software
// renderer fills each triangle of a polygon on its own, testing every pixel of the
// triangle's box and blending through a scratch surface, and adds a light through a
// general blitter that costs several nanoseconds a pixel; a character of a hundred parts
// and a glow costs milliseconds that way, and a tenth of that span by span. Only the
// area drawn on is read from the target and written back. Pixels are the ones whose
// centres lie inside the polygon, as SDL's, and colours blend and lights add as SDL
// blends and adds them.
class SpanCanvas {
 public:
  SpanCanvas(SDL_Renderer* target, int w, int h);
  ~SpanCanvas();
  SpanCanvas(const SpanCanvas&) = delete;
  SpanCanvas& operator=(const SpanCanvas&) = delete;

  bool ready() const { return texture_ != nullptr && !unreadable_; }
  int width() const { return w_; }
  int height() const { return h_; }

  // FillPolygon, FillShadedPolygon and FillGlow (polygon_paint.h), into the picture.
  void Fill(const CanvasPolygon& polygon, SDL_Color color);
  void FillShaded(const CanvasPolygon& polygon, SDL_Color color);
  void Glow(SDL_FPoint centre, float radius, SDL_Color color, float strength);
  // Hands what was drawn since the last flush to the target.
  void Flush();

 private:
  template <class ColorAtRow>
  void Scan(const CanvasPolygon& polygon, ColorAtRow colorAtRow);
  // Makes the pixels of `area` (within the canvas) hold the target's, keeping what was
  // drawn since the last flush.
  void Take(SDL_Rect area);
  void Read(const SDL_Rect& area);
  // The falloff of a light of `radius` pixels, 2r × 2r, kept for the radii used lately.
  const std::vector<Uint8>& Falloff(int radius);

  SDL_Renderer* target_;
  SDL_Texture* texture_ = nullptr;
  int w_;
  int h_;
  // ARGB as the frame holds it, valid inside taken_.
  std::vector<std::uint32_t> pixels_;
  SDL_Rect taken_{0, 0, 0, 0};
  bool unreadable_ = false;
  struct Light {
    int radius = 0;
    std::int64_t used = 0;
    std::vector<Uint8> falloff;
  };
  std::vector<Light> sprites_;
  std::int64_t tick_ = 0;
  // Scratch rows of Scan: where each row's span starts and ends.
  std::vector<float> from_;
  std::vector<float> to_;
};

}  // namespace frontend
