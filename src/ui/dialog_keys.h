#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/button.h"
#include "platform/widgets/window.h"

namespace ui {

// The keyboard on the dialog that must be answered (the top-most shown modal window):
// Enter presses the focused button, Tab and the side arrows move the focus through the
// dialog's buttons, and Cancel (Escape, through WindowKeys) presses its escape button.
// Each time a dialog opens, the focus starts on its default button (see
// platform::Window::defaultButtons); the frontend draws a ring around the focused one.
// The dialogs are the modal windows the scene holds when the component starts.
class DialogKeys : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  // The dialog shown now (the top-most one when several are), or null.
  platform::Window* Dialog() const;
  // The button Enter presses now, or null (no dialog, or nothing in it can be pressed).
  platform::Button* Focused();
  // The focused button as the last frame left it, while it can be pressed: what the
  // frontend rings.
  const platform::Button* ShownFocus() const {
    const platform::Button* button = focused_.Get();
    return button != nullptr && button->CanPress() ? button : nullptr;
  }
  // Moves the focus `step` buttons on, left to right, wrapping round.
  void MoveFocus(int step);
  // Presses the focused button; false when there was none.
  bool PressFocused();
  // Presses the dialog's escape button. True while a dialog is shown, even when it has
  // none: the key is taken and nothing behind the dialog acts on it.
  bool Cancel();

 private:
  std::vector<platform::Handle<platform::Window>> dialogs_;
  platform::Handle<platform::Window> dialog_;
  platform::Handle<platform::Button> focused_;
};

}  // namespace ui
