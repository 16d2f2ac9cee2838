/*
 * Creates offscreen software canvases, fits the canvas to a window and finds the surface behind a
 * software renderer. OffscreenCanvas enters its renderer and surface in a shared list, which
 * FramePixelsOf searches before it asks SDL about a window.
 */
#include "frontend/canvas.h"

#include "frontend/frame_drawing.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace frontend {
namespace {

// The offscreen canvases alive, each renderer with the surface it draws on.
std::vector<std::pair<SDL_Renderer*, SDL_Surface*>>& Offscreen() {
  static std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> canvases;
  return canvases;
}

}  // namespace

SDL_Surface* FramePixelsOf(SDL_Renderer* renderer) {
  if (renderer == nullptr || SDL_GetRenderTarget(renderer) != nullptr) return nullptr;
  for (const auto& [target, surface] : Offscreen()) {
    if (target == renderer) return surface;
  }
  SDL_RendererInfo info{};
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
      (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
    return nullptr;
  }
  // A software renderer of a window draws straight into the window's surface.
  return SDL_GetWindowSurface(window);
}

void ShowCanvasOn(SDL_Renderer* renderer) {
  SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
}

void ClearBars(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return;
  // Cross-multiplying compares the aspect ratios exactly, without division. With a 1920 × 1080
  // canvas, a 1280 × 720 output gives 1382400 on both sides and needs no clearing.
  if (width * kCanvasHeight == height * kCanvasWidth) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // Clearing ignores the viewport, so it reaches the bars outside the canvas.
  ClearTarget(renderer);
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
    return;
  }
  // Registered only once both exist; after a failure the renderer stays null and the list is
  // unchanged.
  Offscreen().emplace_back(renderer_, surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
  // The entry must go before the renderer is destroyed: a later renderer at the same address would
  // otherwise be matched with a freed surface.
  std::erase(Offscreen(), std::pair{renderer_, surface_});
  // The renderer draws on the surface, so it is destroyed first.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

}  // namespace frontend
