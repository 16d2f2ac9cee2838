#pragma once

#include <SDL2/SDL.h>

#include "frontend/text_painter.h"
#include "platform/scene.h"
#include "platform/widgets/widget.h"

namespace frontend {

// The shown widgets in drawing order (ShownWidgets: by layer, then creation order, so
// children come after their parents), each drawn in canvas pixels by its kind: windows
// as panels, images as tinted rectangles, progress bars, buttons (lit while `hovered`,
// greyed while not interactable) and labels. Other widget kinds draw nothing.
void DrawWidgets(SDL_Renderer* renderer, const platform::Scene& scene, TextPainter& text,
                 const platform::Widget* hovered);

}  // namespace frontend
