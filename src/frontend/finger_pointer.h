#pragma once

#include <SDL2/SDL.h>

#include "platform/scene.h"
#include "platform/widgets/widget_input.h"

namespace frontend {

// A finger on a touch screen as the pointer: the first finger down presses, moves and
// releases as a mouse button would, so a tap presses and a drag drags; other fingers
// touching meanwhile are left out.
class FingerPointer {
 public:
  // Takes a finger event at its canvas position `at`; false for other events.
  bool Handle(const SDL_Event& event, SDL_FPoint at, const platform::Scene& scene,
              platform::WidgetInput& input);

 private:
  SDL_FingerID finger_ = 0;
  bool down_ = false;
};

}  // namespace frontend
