/*
 * Trades a watched video for one life. Start registers this object as a listener before it
 * initialises the service, so a callback raised during initialisation has a receiver, and
 * OnDestroy takes it off again. ShowRewardedVideo asks for the video; the result comes back
 * through OnAdsDidFinish, which pays the life into LifeLogic on the game-logic object.
 */
#include "lives/ad_logic.h"

#include "audio/interface_audio.h"
#include "game/locator.h"
#include "lives/life_logic.h"
#include "platform/log.h"
#include "ui/ui_handler.h"

namespace lives {
namespace {

platform::AdService& Ads() {
  return platform::AdService::Shared();
}

}  // namespace

void AdLogic::Start() {
  if (!AdsEnabled()) {
    if (platform::GameObject* button = adButton.Get()) button->SetActive(false);
    return;
  }
  Ads().AddListener(this);
  Ads().Initialize(gameId, testMode);
}

void AdLogic::OnDestroy() {
  Ads().RemoveListener(this);
}

void AdLogic::ShowRewardedVideo() {
  if (!AdsEnabled()) return;
  Ads().AddListener(this);
  Ads().Show(myPlacementId);
}

void AdLogic::RemoveListener() {
  if (AdsEnabled()) Ads().RemoveListener(this);
}

void AdLogic::OnAdsReady(const std::string&) {}

void AdLogic::OnAdsDidStart(const std::string&) {}

void AdLogic::OnAdsDidError(const std::string&) {}

void AdLogic::OnAdsDidFinish(const std::string&, platform::ShowResult result) {
  switch (result) {
    case platform::ShowResult::Failed:
      platform::Log::Write("The ad did not finish due to an error.");
      break;
    case platform::ShowResult::Skipped:
      platform::Log::Write("User skipped watching ad, don't give any life");
      break;
    case platform::ShowResult::Finished:
      platform::Log::Write("User finished wathing the ad.");
      audio::PlayInterfaceSound(audio::InterfaceAudio::kAdReward);
      if (platform::GameObject* logic = game::Locator::GetGameLogic()) {
        // GiveLife also restarts the waiting period: a hero at 0 lives goes to 1 and the countdown
        // begins again in full.
        if (auto* lives = logic->GetComponent<LifeLogic>()) lives->GiveLife(1);
      }
      break;
  }
  // Reached after all three results, so a failed or skipped ad also closes the retry dialog while
  // the start canvas is showing.
  ui::UIHandler* handler = game::Locator::GetUIHandler();
  if (handler != nullptr && handler->IsStartCanvasShowing()) handler->HideRetryDialog();
}

}  // namespace lives
