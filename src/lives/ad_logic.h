#pragma once

#include <string>

#include "platform/ads/ad_service.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace lives {

// Rewarded video ads for a life, on the object tagged "GameLogic". It starts the ad
// service for the game identifier, shows the placement when the ad button is pressed,
// and turns a finished ad into one life. Without a game identifier ads are off: the ad
// button is hidden and the service is never called.
//
// The listener is removed when the player retries after a death, and registered again
// by the next ShowRewardedVideo, so an ad watched after a return to the menu still
// grants its life.
class AdLogic : public platform::Component, public platform::AdListener {
 public:
  bool testMode = true;
  // The game's identifier at the ad service (a setting); empty means ads are off.
  std::string gameId;
  std::string myPlacementId = "rewardedVideo";
  platform::Handle<platform::GameObject> adButton;

  // Initialises the service, or hides the ad button when ads are off.
  void Start() override;
  void OnDestroy() override;

  bool AdsEnabled() const { return !gameId.empty(); }
  void ShowRewardedVideo();
  void RemoveListener();

  void OnAdsReady(const std::string& placementId) override;
  void OnAdsDidStart(const std::string& placementId) override;
  void OnAdsDidError(const std::string& message) override;
  void OnAdsDidFinish(const std::string& placementId, platform::ShowResult result) override;
};

}  // namespace lives
