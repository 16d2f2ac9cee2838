#pragma once

#include <SDL2/SDL.h>

#include "frontend/text_painter.h"

namespace frontend {

// How a buff type shows on a buff bar: a square of its colour with a light glyph on it.
struct BuffIcon {
  SDL_Color color;
  const char* glyph;
};

// The icon of a buff type (combat::Buff ids); a grey question mark for an unknown type.
BuffIcon BuffIconOf(int buffType);

// The icon of the type filling `square`, framed darker, its alpha times `opacity`.
void DrawBuffIcon(SDL_Renderer* renderer, TextPainter& text, int buffType, const SDL_FRect& square,
                  float opacity);

}  // namespace frontend
