#pragma once

#include <SDL2/SDL.h>

#include "frontend/text_painter.h"
#include "frontend/widget_drawing.h"
#include "platform/widgets/ui_scale.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_input.h"

namespace frontend {

// The widgets of the bag and the equipment: item and equipment slots (a dark plate, the
// item's icon framed in its quality colour, an empty equipment slot's type in grey) and
// the pictures named "coin" and "bag". False for every other widget.
bool DrawItemWidget(SDL_Renderer* renderer, TextPainter& text, const platform::Widget& widget,
                    const WidgetPlacement& placement, bool hovered);

// While an item is dragged: its slot dimmed, and the framed icon under the pointer.
void DrawDraggedItem(SDL_Renderer* renderer, const platform::WidgetInput& input,
                     const platform::UiScaling& scaling);

}  // namespace frontend
