#include "frontend/screenshot.h"

#include <string>

#include <SDL2/SDL_image.h>

#include "frontend/canvas.h"
#include "frontend/renderer.h"
#include "platform/log.h"

namespace frontend {

bool SaveScreenshot(const platform::Scene& scene, const std::filesystem::path& file) {
  OffscreenCanvas canvas;
  if (!canvas.ready()) return false;
  Renderer(canvas.renderer()).Draw(scene);
  SDL_RenderFlush(canvas.renderer());
  if (IMG_SavePNG(canvas.surface(), file.c_str()) != 0) {
    platform::Log::Write("Could not save the screenshot " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace frontend
