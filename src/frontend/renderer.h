#pragma once

#include <filesystem>

#include <SDL2/SDL.h>

#include "frontend/fonts.h"
#include "frontend/label_measure.h"
#include "frontend/once_log.h"
#include "frontend/text_painter.h"
#include "frontend/texture_cache.h"
#include "frontend/widget_drawing.h"
#include "platform/scene.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_input.h"

namespace frontend {

// Draws whole frames of a scene onto a 1280 × 720 canvas target (a window's renderer
// with that logical size, or an offscreen canvas): the sky (and the scenery of a scene with
// a playfield), the world objects, the widgets
// that hang in the playfield, then the canvas widgets. Presenting the frame is up to the
// owner of the target; the frame is fully drawn on it when Draw returns.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* target,
                    const std::filesystem::path& fontDirectory = kSystemFontDirectory)
      : target_(target),
        cache_(target),
        fonts_(fontDirectory),
        text_(target, fonts_),
        measure_(fonts_) {}

  // `hovered` is the widget under the pointer, drawn highlighted where its kind shows it.
  void Draw(const platform::Scene& scene, const platform::Widget* hovered = nullptr);
  // The frame as the pointer sees it: the hovered widget lit, and a dragged spell or item
  // at the pointer on top of everything.
  void Draw(const platform::Scene& scene, const platform::WidgetInput& input);

 private:
  void DrawFrame(const platform::Scene& scene, const platform::Widget* hovered,
                 const ShownInterface& shown);
  void EndFrame();

  SDL_Renderer* target_;
  TextureCache cache_;
  Fonts fonts_;
  TextPainter text_;
  // Windows sized to their text measure it as it is drawn here.
  LabelMeasure measure_;
  OnceLog problems_;
};

}  // namespace frontend
