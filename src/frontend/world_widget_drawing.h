#pragma once

#include <vector>

#include <SDL2/SDL.h>

#include "frontend/text_painter.h"
#include "platform/scene.h"

namespace frontend {

// The shown widgets that hang in the playfield (platform::WorldSpace), in drawing order:
// each centred on its object's position projected through the main camera, its rect's
// width and height and its font sizes in world units times the marker's scale, its alpha
// times the marker's opacity, and its text outlined dark so it reads over the sky. Then a
// row of small buff icons over the shown health bar of every character with buffs.
void DrawWorldWidgets(SDL_Renderer* renderer, const platform::Scene& scene, TextPainter& text);
// The same among `shown`, the scene's shown widgets in drawing order (ShownWidgets).
void DrawWorldWidgets(SDL_Renderer* renderer, const platform::Scene& scene, TextPainter& text,
                      const std::vector<platform::Widget*>& shown);

}  // namespace frontend
