#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/widget.h"

namespace ui {

// Play with a gamepad. In the fight, with no window open, A, B, X, Y and the left and
// right shoulders cast from action-bar slots 1 … 6, and the right trigger or up on the
// d-pad jumps. Where something is to be chosen (the open window on top, the start menu)
// the d-pad or the left stick moves a focus ring through its buttons and slots, A
// presses the one in the ring and B goes back. On a dialog (the retry dialog, a
// confirmation) they move and press the dialog's own focus (DialogKeys), and B cancels.
// Start opens the game menu, or closes the window on top (WindowKeys on the same object).
// The ring shows only once the gamepad was used.
class GamepadLogic : public platform::Component {
 public:
  void Update() override;
  // The widget in the ring, or null.
  platform::Widget* focused() const { return focused_.Get(); }

 private:
  // The object whose widgets can take the focus now, or null in the fight.
  platform::GameObject* FocusScope() const;
  void MoveFocus(platform::GameObject& scope, float dx, float dy);

  platform::Handle<platform::Widget> focused_;
};

}  // namespace ui
