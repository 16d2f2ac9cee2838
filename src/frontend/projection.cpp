/*
 * Maps world points through the camera, or by a fixed scale without one.
 */
#include "frontend/projection.h"

#include "platform/canvas.h"

namespace frontend {

SDL_FPoint Projection::ToCanvas(platform::Vec3 world) const {
  if (camera_ != nullptr) {
    const platform::Vec2 p = platform::WorldToCanvas(*camera_, world);
    return {p.x, p.y};
  }
  return {platform::kCanvasWidth / 2 + world.x * kPixelsPerUnitWithoutCamera,
          platform::kCanvasHeight / 2 - world.y * kPixelsPerUnitWithoutCamera};
}

// Measured between two projected points, so it holds with or without a camera.
float Projection::PixelsPerUnit() const {
  return ToCanvas({1, 0, 0}).x - ToCanvas({0, 0, 0}).x;
}

}  // namespace frontend
