/*
 * Turns one finger's touch, drag and lift into pointer calls, holding on to its id until it lifts.
 */
#include "frontend/finger_pointer.h"

namespace frontend {

bool FingerPointer::Handle(const SDL_Event& event, SDL_FPoint at, const platform::Scene& scene,
                           platform::WidgetInput& input) {
  switch (event.type) {
    case SDL_FINGERDOWN:
      if (!down_) {
        down_ = true;
        finger_ = event.tfinger.fingerId;
        // Moves the pointer first, since a finger lands without any motion before it.
        input.PointerMoved(scene, at.x, at.y);
        input.PointerPressed(scene, at.x, at.y);
      }
      return true;
    case SDL_FINGERMOTION:
      if (down_ && event.tfinger.fingerId == finger_) input.PointerMoved(scene, at.x, at.y);
      // Other fingers' events are ignored but still reported as taken.
      return true;
    case SDL_FINGERUP:
      if (down_ && event.tfinger.fingerId == finger_) {
        down_ = false;
        input.PointerReleased(scene, at.x, at.y);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace frontend
