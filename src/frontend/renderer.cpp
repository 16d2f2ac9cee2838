/*
 * Each Draw call paints one whole frame back to front, so the order of calls in DrawFrame decides
 * what covers what. Both overloads gather a ShownInterface, run DrawFrame and close with EndFrame;
 * the one that takes pointer input adds the dragged pictures in between.
 */
#include "frontend/renderer.h"

#include "frontend/boss_effect_drawing.h"
#include "frontend/focus_ring_drawing.h"
#include "frontend/item_widget_drawing.h"
#include "frontend/scenery.h"
#include "frontend/spell_effect_drawing.h"
#include "frontend/spell_widget_drawing.h"
#include "frontend/widget_drawing.h"
#include "frontend/world_drawing.h"
#include "frontend/world_widget_drawing.h"

namespace frontend {

void Renderer::Draw(const platform::Scene& scene, const platform::Widget* hovered) {
  DrawFrame(scene, hovered, ShownInterface(scene));
  EndFrame();
}

void Renderer::Draw(const platform::Scene& scene, const platform::WidgetInput& input) {
  // Built once and shared, so the widgets and the dragged pictures use the same scaling.
  const ShownInterface shown(scene);
  DrawFrame(scene, input.hovered(), shown);
  DrawDraggedSpell(target_, input, shown.scaling);
  DrawDraggedItem(target_, input, shown.scaling);
  EndFrame();
}

// Must follow the last drawing of a frame, so that the flush covers the dragged pictures too.
void Renderer::EndFrame() {
  text_.EndFrame();
  cache_.EndFrame();
  // SDL queues draw calls; running them here keeps the drawing's cost inside Draw.
  SDL_RenderFlush(target_);
}

void Renderer::DrawFrame(const platform::Scene& scene, const platform::Widget* hovered,
                         const ShownInterface& shown) {
  // The sky covers the whole canvas, so the frame needs no clearing first.
  if (HasScenery(scene)) {
    DrawScenery(target_, scene);
  } else {
    DrawSky(target_);
  }
  DrawWorld(target_, scene, problems_);
  DrawBossEffects(target_, scene);
  DrawSpellEffects(target_, scene);
  DrawWorldWidgets(target_, scene, text_, shown.widgets);
  DrawWidgets(target_, text_, hovered, shown);
  DrawFocusRing(target_, scene, shown.scaling);
}

}  // namespace frontend
