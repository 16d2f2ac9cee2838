#include "frontend/screenshot.h"

#include <optional>
#include <string>

#include <SDL2/SDL_image.h>

#include "frontend/canvas.h"
#include "frontend/renderer.h"
#include "platform/log.h"
#include "platform/picture_requests.h"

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

void TakeRequestedPictures(const platform::Scene& scene) {
  while (std::optional<platform::PictureRequests::Request> request =
             platform::PictureRequests::Take()) {
    const bool saved = SaveScreenshot(scene, request->file);
    if (request->done) request->done(saved);
  }
}

}  // namespace frontend
