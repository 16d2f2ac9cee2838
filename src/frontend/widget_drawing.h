#pragma once

#include <vector>

#include <SDL2/SDL.h>

#include "frontend/text_painter.h"
#include "platform/scene.h"
#include "platform/widgets/ui_scale.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_input.h"

namespace frontend {

// Where and how one widget is drawn: its area in canvas pixels, the factor on its font
// sizes, the opacity (0 … 1) that multiplies its alpha, and whether its text is outlined.
struct WidgetPlacement {
  SDL_FRect area{};
  float textScale = 1;
  float opacity = 1;
  bool outlinedText = false;
};

// One widget by its kind: windows as panels, images as tinted rectangles, progress bars,
// buttons (lit while `hovered`, greyed while not interactable), labels and buff bars.
// Other widget kinds draw nothing.
void DrawWidget(SDL_Renderer* renderer, TextPainter& text, const platform::Widget& widget,
                const WidgetPlacement& placement, bool hovered);

// The shown canvas widgets in drawing order (ShownWidgets: by layer, then creation order,
// so children come after their parents), each in its own rect. Widgets that hang in the
// playfield (platform::WorldSpace) are left to DrawWorldWidgets.
void DrawWidgets(SDL_Renderer* renderer, const platform::Scene& scene, TextPainter& text,
                 const platform::Widget* hovered);

// The interface as one frame draws it: the interface scaling worked out once (at scales
// other than 100 % and while a window is open that walks the scene), and the widgets it
// shows in drawing order.
struct ShownInterface {
  explicit ShownInterface(const platform::Scene& scene)
      : scaling(scene), widgets(platform::ShownWidgets(scene, scaling)) {}
  platform::UiScaling scaling;
  std::vector<platform::Widget*> widgets;
};
void DrawWidgets(SDL_Renderer* renderer, TextPainter& text, const platform::Widget* hovered,
                 const ShownInterface& shown);

}  // namespace frontend
