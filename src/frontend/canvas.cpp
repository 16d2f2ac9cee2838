#include "frontend/canvas.h"

#include <string>

#include "platform/log.h"

namespace frontend {

void ShowCanvasOn(SDL_Renderer* renderer) {
  SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
}

void ClearBars(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return;
  if (width * kCanvasHeight == height * kCanvasWidth) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // Clearing ignores the viewport, so it reaches the bars outside the canvas.
  SDL_RenderClear(renderer);
}

OffscreenCanvas::OffscreenCanvas() {
  surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ == nullptr) {
    platform::Log::Write(std::string("Could not create an offscreen surface: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    platform::Log::Write(std::string("Could not create an offscreen renderer: ") + SDL_GetError());
  }
}

OffscreenCanvas::~OffscreenCanvas() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

}  // namespace frontend
