#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/window.h"

namespace platform {

// The full-screen overlay of the test ads. While the shared ad service plays one, the
// window is open and the countdown label reads the seconds left; the Skip button ends
// the ad as skipped. The ad plays on real time (it goes on while the game is paused):
// every frame this component lets the frame's real seconds pass on the service, so it
// sits on an object that stays active, not on the window it opens and closes.
class TestAdScreen : public Component {
 public:
  Handle<Window> window;
  Handle<Label> countdown;
  Handle<Button> skipButton;

  // Hooks the Skip button.
  void Start() override;
  void Update() override;
};

}  // namespace platform
