#pragma once

#include <SDL2/SDL.h>

#include "platform/scene.h"
#include "platform/widgets/ui_scale.h"

namespace frontend {

// The focus ring: a gold frame around the focused button of the dialog shown, else around
// the button or slot the gamepad's focus is on, if any.
// `scaling` is the frame's interface scaling.
void DrawFocusRing(SDL_Renderer* renderer, const platform::Scene& scene,
                   const platform::UiScaling& scaling);

}  // namespace frontend
