#pragma once

#include "platform/component.h"

namespace ui {

// Keyboard play: the cast keys (1 … 6 on the main row unless the player bound others,
// KeyBindings on the same object) and the keypad's 1 … 6 cast from the action-bar slot
// of that number when pressed, the jump key (Space unless bound otherwise) and the up
// arrow make the hero jump (over a boss's fire floors), and R, when released, resets the
// scene back to the menu.
// At most one action per frame, the lowest number first. While the bindings listen for
// a new key, the keyboard is theirs.
class InputLogic : public platform::Component {
 public:
  void Update() override;
};

}  // namespace ui
