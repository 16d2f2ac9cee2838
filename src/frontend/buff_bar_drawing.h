#pragma once

#include <SDL2/SDL.h>

#include "frontend/text_painter.h"
#include "frontend/widget_drawing.h"
#include "ui/buff_bar.h"

namespace frontend {

// The entries of the bar's buffs as icons with their countdowns below, left to right from
// the top-left corner of the placement, wrapping to a new row below when a row is full.
// An icon is as tall as the placement less the countdown strip.
void DrawBuffBar(SDL_Renderer* renderer, TextPainter& text, const ui::BuffBar& bar,
                 const WidgetPlacement& placement);

}  // namespace frontend
