#include "frontend/renderer.h"

#include "frontend/widget_drawing.h"
#include "frontend/world_drawing.h"

namespace frontend {

void Renderer::Draw(const platform::Scene& scene) {
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  DrawSky(target_);
  DrawWorld(target_, scene, problems_);
  DrawWidgets(target_, scene);
}

}  // namespace frontend
