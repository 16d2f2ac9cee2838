/*
 * Drives the shared ad service's clock each frame and mirrors its state in the overlay window.
 */
#include "platform/ads/test_ad_screen.h"

#include <cmath>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/clock.h"

namespace platform {

void TestAdScreen::Start() {
  if (Button* skip = skipButton.Get()) skip->onClick.Add([] { AdService::Shared().Skip(); });
}

void TestAdScreen::Update() {
  AdService& ads = AdService::Shared();
  // Runs before the overlay is looked up, so the ad still ends without a window, and an ended ad
  // closes the window in the same frame.
  ads.Advance(clock().UnscaledDeltaTime());
  Window* overlay = window.Get();
  if (overlay == nullptr) return;
  if (!ads.IsShowing()) {
    overlay->Hide();
    return;
  }
  overlay->Show();
  if (Label* label = countdown.Get()) {
    // Rounded up: 4.2 reads 5 and 0.3 reads 1.
    const int seconds = static_cast<int>(std::ceil(ads.SecondsLeft()));
    label->text = "Your reward in " + std::to_string(seconds) + " s";
  }
}

}  // namespace platform
