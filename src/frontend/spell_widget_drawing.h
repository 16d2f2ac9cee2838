#pragma once

#include <SDL2/SDL.h>

#include "frontend/text_painter.h"
#include "frontend/widget_drawing.h"
#include "platform/widgets/ui_scale.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_input.h"

namespace frontend {

// The widgets of the spell system, by kind: spell slots (a framed plate with the spell's
// icon and the slot's key), cooldown overlays (a dark sweep over what is left of the
// cooldown, with the seconds), the cast bar while a cast runs, spell-book rows (a
// panel) and the tooltip panel with its rows. False for every other kind of widget.
bool DrawSpellWidget(SDL_Renderer* renderer, TextPainter& text, const platform::Widget& widget,
                     const WidgetPlacement& placement, bool hovered);

// The icon of the spell slot being dragged, under the pointer; nothing without a drag.
void DrawDraggedSpell(SDL_Renderer* renderer, const platform::WidgetInput& input,
                      const platform::UiScaling& scaling);

}  // namespace frontend
