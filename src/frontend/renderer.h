#pragma once

#include <SDL2/SDL.h>

#include "frontend/once_log.h"
#include "platform/scene.h"

namespace frontend {

// Draws whole frames of a scene onto a 1280 × 720 canvas target (a window's renderer
// with that logical size, or an offscreen canvas): the sky, the world objects, then the
// widgets. Presenting the frame is up to the owner of the target.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* target) : target_(target) {}

  void Draw(const platform::Scene& scene);

 private:
  SDL_Renderer* target_;
  OnceLog problems_;
};

}  // namespace frontend
