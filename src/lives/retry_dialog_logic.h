#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/window.h"

namespace lives {

// Keeps the retry dialog in step with the lives pool while it is open: the text with
// the count and the countdown, the retry button usable only while a life is left, and
// (when ads are on) the ad button offered exactly when none is left, so that a hero
// who fell on the last life can earn one without waiting. Without a life the way back
// to the start menu is offered too, so the dialog is never a dead end.
class RetryDialogLogic : public platform::Component {
 public:
  platform::Handle<platform::Label> retryText;
  platform::Handle<platform::Window> retryUIWindow;
  platform::Handle<platform::Button> retryButton;
  platform::Handle<platform::GameObject> adButton;
  platform::Handle<platform::GameObject> townButton;

  void Update() override;

 private:
  static constexpr float kOfferGap = 20;
  // The ad and town buttons that are offered, side by side and centred under Retry.
  void CentreOfferRow();
};

}  // namespace lives
