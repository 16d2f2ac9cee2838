/*
 * Plays one timed test ad at a time and reports its course to the registered listeners. Show
 * starts the countdown, Advance runs it down, and either its end or Skip leads to End, which tells
 * the listeners.
 */
#include "platform/ads/ad_service.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {

AdService& AdService::Shared() {
  static AdService service;
  return service;
}

void AdService::AddListener(AdListener* listener) {
  // A second registration is ignored, so a listener hears an event once.
  if (listener == nullptr || HasListener(listener)) return;
  listeners_.push_back(listener);
}

void AdService::RemoveListener(AdListener* listener) {
  std::erase(listeners_, listener);
}

bool AdService::HasListener(const AdListener* listener) const {
  return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void AdService::Initialize(const std::string& gameId, bool testMode) {
  if (gameId.empty()) {
    Log::Write("The ad service needs a game identifier; ads stay off.");
    return;
  }
  if (!testMode) Log::Write("Only test ads are available in this build; showing test ads.");
  initialized_ = true;
}

void AdService::Show(const std::string& placementId) {
  if (!initialized_) {
    for (AdListener* listener : Listeners()) {
      listener->OnAdsDidError("The ad service is not initialised.");
    }
    // The list is copied again for this pass, so a listener removed during the error calls gets no
    // result.
    for (AdListener* listener : Listeners())
      listener->OnAdsDidFinish(placementId, ShowResult::Failed);
    return;
  }
  if (showing_) {
    Log::Write("An ad is already showing; the request for " + placementId + " is ignored.");
    return;
  }
  showing_ = true;
  placement_ = placementId;
  secondsLeft_ = testAdSeconds;
  for (AdListener* listener : Listeners()) listener->OnAdsDidStart(placementId);
}

void AdService::Advance(double realSeconds) {
  if (!showing_) return;
  secondsLeft_ -= realSeconds;
  // With 0.01 seconds left, a frame of 0.016 finishes the ad; the overshoot is dropped.
  if (secondsLeft_ <= 0) End(ShowResult::Finished);
}

void AdService::Skip() {
  if (showing_) End(ShowResult::Skipped);
}

// Also returns testAdSeconds to its default and drops an ad in progress without reporting a
// result.
void AdService::Reset() {
  *this = AdService();
}

void AdService::End(ShowResult result) {
  // Cleared before the calls, so a listener may show the next ad from OnAdsDidFinish without being
  // refused.
  showing_ = false;
  secondsLeft_ = 0;
  // A copy, because such a nested Show overwrites placement_ while the listeners are still being
  // told about the old one.
  const std::string placement = placement_;
  for (AdListener* listener : Listeners()) listener->OnAdsDidFinish(placement, result);
  for (AdListener* listener : Listeners()) listener->OnAdsReady(placement);
}

}  // namespace platform
