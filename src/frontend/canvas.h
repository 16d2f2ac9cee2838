#pragma once

#include <SDL2/SDL.h>

#include "platform/canvas.h"

namespace frontend {

// The reference canvas every frame is drawn on, in whole pixels for SDL; the window
// scales it to its own size.
inline constexpr int kCanvasWidth = static_cast<int>(platform::kCanvasWidth);
inline constexpr int kCanvasHeight = static_cast<int>(platform::kCanvasHeight);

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
