#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "frontend/polygon_paint.h"

namespace frontend {

// Where a picture with transparent pixels shows: for each row, its runs of opaque pixels
// and of translucent ones (the transparent ones between them are skipped).
struct PictureRuns {
  struct Run {
    std::uint16_t from = 0;
    std::uint16_t to = 0;
    bool opaque = false;
  };
  int w = 0;
  int h = 0;
  // Row y's runs are runs[rows[y]] up to runs[rows[y + 1]].
  std::vector<std::uint32_t> rows;
  std::vector<Run> runs;
};

// The runs of an ARGB8888 picture whose colours are not multiplied by their alpha.
PictureRuns RunsOf(const SDL_Surface* picture);

// Draws the parts and lights of a character row by row straight into the pixels of a
// software renderer's frame (FramePixelsOf, canvas.h). SDL's software renderer fills
// each triangle of a polygon on its own, testing every pixel of the triangle's box and
// blending through a scratch surface, and adds a light through a general blitter that
// costs several nanoseconds a pixel; a character of a hundred parts and a glow costs
// milliseconds that way, and a tenth of that span by span. Pixels are the ones whose
// centres lie inside the polygon, as SDL's, and colours blend and lights add as SDL
// blends and adds them. The first shape after SDL drew lets SDL finish what it holds;
// Flush ends the shapes of one character, after which SDL may draw again. Shapes stay
// inside the clip (SetClip), as SDL's stay inside the renderer's clip rectangle.
class SpanCanvas {
 public:
  SpanCanvas(SDL_Renderer* target, int w, int h);
  SpanCanvas(const SpanCanvas&) = delete;
  SpanCanvas& operator=(const SpanCanvas&) = delete;

  // Whether the target's frame pixels can be drawn into now.
  bool ready() const;
  int width() const { return w_; }
  int height() const { return h_; }

  // FillPolygon, FillShadedPolygon and FillGlow (polygon_paint.h), into the frame.
  void Fill(const CanvasPolygon& polygon, SDL_Color color);
  // FillRect (paint.h): the pixels SDL's software renderer fills for `rect`, blended as it
  // blends them, to the bit.
  void FillRect(const SDL_FRect& rect, SDL_Color color);
  // The picture `pixels` (ARGB8888, `pitch` bytes a row, shown where `runs` says) with its
  // top-left corner at `where`'s, as SDL's software renderer copies a texture that blends
  // onto the frame at the same size: opaque runs copied, translucent ones blended as SDL
  // blends them, transparent pixels passed over.
  void Blit(const PictureRuns& runs, const void* pixels, int pitch, SDL_FPoint where);
  void FillShaded(const CanvasPolygon& polygon, SDL_Color color);
  void Glow(SDL_FPoint centre, float radius, SDL_Color color, float strength);
  // Ends the shapes drawn since the first one after SDL drew.
  void Flush();
  // Where shapes may draw from now on: the whole frame, or the renderer's clip rectangle.
  void SetClip(const SDL_Rect& clip);

 private:
  template <class ColorAtRow>
  void Scan(const CanvasPolygon& polygon, ColorAtRow colorAtRow);
  // The frame's pixels, SDL's drawing finished; null when they cannot be drawn into.
  SDL_Surface* Open();
  std::uint32_t* Row(int y) const;

  SDL_Renderer* target_;
  int w_;
  int h_;
  // The pixels shapes may draw: left, top, right and bottom edges (the last two past it).
  int clipLeft_ = 0;
  int clipTop_ = 0;
  int clipRight_;
  int clipBottom_;
  // The frame's pixels while shapes are drawn into them, else null.
  SDL_Surface* open_ = nullptr;
  // The falloff of a light of `radius` pixels, 2r × 2r, and where in each of its rows it
  // is above zero.
  struct Light {
    int radius = 0;
    std::int64_t used = 0;
    std::vector<Uint8> falloff;
    std::vector<std::pair<int, int>> lit;
  };
  // The light of `radius`, kept for the radii used lately.
  const Light& Falloff(int radius);
  std::vector<Light> sprites_;
  std::int64_t tick_ = 0;
  // Scratch rows of Scan: where each row's span starts and ends.
  std::vector<float> from_;
  std::vector<float> to_;
  // Scratch row of Glow: what the light adds to each pixel.
  std::vector<std::uint32_t> light_;
};

}  // namespace frontend
