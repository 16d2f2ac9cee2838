#pragma once

#include <SDL2/SDL.h>

#include "platform/canvas.h"

namespace frontend {

// The reference canvas every frame is drawn on, in whole pixels for SDL; the window
// scales it to its own size.
inline constexpr int kCanvasWidth = static_cast<int>(platform::kCanvasWidth);
inline constexpr int kCanvasHeight = static_cast<int>(platform::kCanvasHeight);

// Shows the canvas on a window's renderer at the largest size the window holds with one
// factor for both axes, centred, the rest of the window left as bars: a phone's
// 2400 × 1080 screen shows it at 1920 × 1080 between bars of 240 pixels. SDL then gives
// mouse positions on the canvas (SDL_RenderWindowToLogical maps fingers likewise), so
// hit tests meet the widgets where they are drawn.
void ShowCanvasOn(SDL_Renderer* renderer);

// Paints the bars beside a canvas shown by ShowCanvasOn black for a new frame; nothing
// when the canvas fills the window (frames cover the canvas whole, and a needless
// clear of the window costs a software frame a full pass over its pixels).
void ClearBars(SDL_Renderer* renderer);

// The pixels a software renderer draws on, where they can be written directly: an
// offscreen canvas's surface, or the surface of the window a software renderer draws
// into. Null for an accelerated renderer, while a texture is the render target, and for
// a software renderer of a surface nothing here made. Commands SDL still holds must be
// flushed (SDL_RenderFlush) before the pixels are touched.
SDL_Surface* FramePixelsOf(SDL_Renderer* renderer);

// A canvas-sized software render target in memory: screenshots and tests draw frames
// into it without a window or a display.
class OffscreenCanvas {
 public:
  OffscreenCanvas();
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // False (logged) when SDL could not create the surface or its renderer.
  bool ready() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace frontend
