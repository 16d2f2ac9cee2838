#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/window.h"

namespace ui {

// Escape, or the menu key of the player's KeyBindings on the same object (and Start on
// a gamepad, through Back()): cancels the dialog shown (DialogKeys on the same object),
// else closes the top-most open window the way its own close button does, or, when none
// is open during a fight, opens the game menu.
class WindowKeys : public platform::Component {
 public:
  struct Closable {
    platform::Handle<platform::Window> window;
    std::function<void()> close;
  };

  // Top-most first.
  std::vector<Closable> windows;
  // The fight's HUD: the game menu opens only while it is on.
  platform::Handle<platform::UILayer> hud;
  std::function<void()> openMenu;

  // Also opens the game menu when the window loses focus during a running fight, so the
  // game waits, paused, for the player's return.
  void Update() override;
  // Cancels the dialog, closes the top-most open window, or opens the game menu; false
  // when none of them was possible.
  bool Back();
};

}  // namespace ui
