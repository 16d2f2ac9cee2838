#pragma once

#include <SDL2/SDL.h>

#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/vec3.h"

namespace frontend {

// World units to canvas pixels for one frame: through the scene's main camera when it
// has one (camera.h), otherwise 40 pixels per unit with the world origin at the canvas
// centre. Either way y points up in the world and down on the canvas.
class Projection {
 public:
  static constexpr float kPixelsPerUnitWithoutCamera = 40.0f;

  explicit Projection(const platform::Scene& scene) : camera_(platform::Camera::Main(scene)) {}

  SDL_FPoint ToCanvas(platform::Vec3 world) const;
  // Canvas pixels per world unit.
  float PixelsPerUnit() const;

 private:
  const platform::Camera* camera_;
};

}  // namespace frontend
