#pragma once

#include "platform/component.h"

namespace ui {

// Keyboard play: the number keys 1 … 6 (main row or keypad) cast from the action-bar
// slot of that number when pressed, and R, when released, resets the scene back to the
// menu. At most one action per frame, the lowest number first.
class InputLogic : public platform::Component {
 public:
  void Update() override;
};

}  // namespace ui
