#include "frontend/renderer.h"

#include "frontend/widget_drawing.h"
#include "frontend/world_drawing.h"
#include "frontend/world_widget_drawing.h"

namespace frontend {

void Renderer::Draw(const platform::Scene& scene, const platform::Widget* hovered) {
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  DrawSky(target_);
  DrawWorld(target_, scene, problems_);
  DrawWorldWidgets(target_, scene, text_);
  DrawWidgets(target_, scene, text_, hovered);
  text_.EndFrame();
}

}  // namespace frontend
