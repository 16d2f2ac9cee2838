#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "frontend/polygon_paint.h"

namespace frontend {

// A frame-sized picture in memory that the parts of a character are filled into row by
// row, then handed to the frame in one copy. SDL's software renderer fills each triangle
// of a polygon on its own, testing every pixel of the triangle's box and blending through
// a scratch surface; a character of a hundred parts costs milliseconds that way, and a
// tenth of that span by span. Pixels are the ones whose centres lie inside the polygon,
// as SDL's, and colours blend as SDL blends them.
class SpanCanvas {
 public:
  SpanCanvas(SDL_Renderer* target, int w, int h);
  ~SpanCanvas();
  SpanCanvas(const SpanCanvas&) = delete;
  SpanCanvas& operator=(const SpanCanvas&) = delete;

  bool ready() const { return texture_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }

  // FillPolygon and FillShadedPolygon (polygon_paint.h), into the picture.
  void Fill(const CanvasPolygon& polygon, SDL_Color color);
  void FillShaded(const CanvasPolygon& polygon, SDL_Color color);
  // Blends what was filled since the last flush onto the target and clears it.
  void Flush();

 private:
  template <class ColorAtRow>
  void Scan(const CanvasPolygon& polygon, ColorAtRow colorAtRow);

  SDL_Renderer* target_;
  SDL_Texture* texture_ = nullptr;
  int w_;
  int h_;
  // Premultiplied ARGB, so parts blend onto transparent pixels as they would onto the frame.
  std::vector<std::uint32_t> pixels_;
  SDL_Rect dirty_{0, 0, 0, 0};
  // Scratch rows of Scan: where each row's span starts and ends.
  std::vector<float> from_;
  std::vector<float> to_;
};

}  // namespace frontend
