/*
 * Renders a scene through a temporary Renderer on an offscreen canvas and writes the surface to a
 * PNG; TakeRequestedPictures does this for each queued request.
 */
#include "frontend/screenshot.h"

#include <optional>
#include <string>

#include "frontend/canvas.h"
#include "frontend/png_file.h"
#include "frontend/renderer.h"
#include "platform/log.h"
#include "platform/picture_requests.h"

namespace frontend {

bool SaveScreenshot(const platform::Scene& scene, const std::filesystem::path& file) {
  OffscreenCanvas canvas;
  if (!canvas.ready()) return false;
  Renderer(canvas.renderer()).Draw(scene);
  // The PNG is made from the surface, so queued draw calls have to reach it first.
  SDL_RenderFlush(canvas.renderer());
  if (std::string error; !SavePng(canvas.surface(), file, error)) {
    platform::Log::Write("Could not save the screenshot " + file.string() + ": " + error);
    return false;
  }
  return true;
}

void TakeRequestedPictures(const platform::Scene& scene) {
  while (std::optional<platform::PictureRequests::Request> request =
             platform::PictureRequests::Take()) {
    // A failed save does not end the loop; its asker is told false and the next request follows.
    const bool saved = SaveScreenshot(scene, request->file);
    if (request->done) request->done(saved);
  }
}

}  // namespace frontend
