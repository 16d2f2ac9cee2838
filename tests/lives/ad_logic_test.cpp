/*
 * Checks how the result of a rewarded ad changes the hero's lives, the stored start of the
 * countdown and the retry dialog. One group of tests calls the finish handler directly with a
 * chosen result, so no ad has to run. The other builds the scene with a game identifier and plays
 * the service's test ad on advancing game time until it is watched or skipped.
 */
#include <gtest/gtest.h>

#include "lives/lives_scene.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "ui/ui_handler.h"

namespace lives {
namespace {

using platform::AdService;
using platform::Log;
using platform::ShowResult;

class AdLogicTest : public LivesScene {
 protected:
  void Finish(ShowResult result) { Ads().OnAdsDidFinish("rewardedVideo", result); }
};

TEST_F(AdLogicTest, AFinishedAdGrantsOneLifeAndRestartsTheCountdown) {
  // 9 and 10 sit at the cap: 9 becomes 10, while 10 stays 10 and still has its countdown
  // restarted.
  for (const int before : {0, 9, 10}) {
    Hero().lives = before;
    GrantedAgo(5 * kHour);
    Finish(ShowResult::Finished);
    EXPECT_EQ(Hero().lives, before == 10 ? 10 : before + 1) << before;
    EXPECT_EQ(platform::Preferences::GetInt("SaveSlot_1_lives"), Hero().lives);
    EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), Now());
  }
}

TEST_F(AdLogicTest, SkippedAndFailedAdsGrantNothing) {
  struct Case {
    ShowResult result;
    const char* line;
  };
  for (const Case c : {Case{ShowResult::Skipped, "User skipped watching ad, don't give any life"},
                       Case{ShowResult::Failed, "The ad did not finish due to an error."}}) {
    Hero().lives = 0;
    // A grant five hours old differs from now, so an unwanted restart of the countdown would show
    // in the last check.
    GrantedAgo(5 * kHour);
    Log::BeginCapture();
    Finish(c.result);
    EXPECT_TRUE(Log::Contains(c.line));
    Log::EndCapture();
    EXPECT_EQ(Hero().lives, 0);
    EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), Now() - 5 * kHour);
  }
}

TEST_F(AdLogicTest, WithoutAGameIdentifierAdsAreOffAndTheButtonHidden) {
  ASSERT_TRUE(Ads().gameId.empty());
  EXPECT_FALSE(Ads().adButton->activeSelf());
  EXPECT_FALSE(AdService::Shared().HasListener(&Ads()));
  Ads().ShowRewardedVideo();
  EXPECT_FALSE(AdService::Shared().IsShowing());
}

class AdsOn : public LivesSceneWithAds {};

TEST_F(AdsOn, AWatchedTestAdGrantsALifeEvenAfterARetryRemovedTheListener) {
  ASSERT_TRUE(AdService::Shared().IsInitialized());
  EXPECT_TRUE(Ads().adButton->activeSelf());
  Hero().lives = 0;
  // The registration is gone before the ad starts, so the life must not depend on it.
  Ads().RemoveListener();
  EXPECT_FALSE(AdService::Shared().HasListener(&Ads()));
  Ads().ShowRewardedVideo();
  ASSERT_TRUE(AdService::Shared().IsShowing());
  Advance(1);
  EXPECT_TRUE(Widget<platform::Window>("TestAdWindow").IsOpen());
  // One second has already been played, so a full testAdSeconds more carries the clock past the
  // end of the ad.
  Advance(AdService::Shared().testAdSeconds);
  EXPECT_FALSE(AdService::Shared().IsShowing());
  EXPECT_FALSE(Widget<platform::Window>("TestAdWindow").IsOpen());
  EXPECT_EQ(Hero().lives, 1);
}

TEST_F(AdsOn, TheSkipButtonEndsTheTestAdWithoutALife) {
  Hero().lives = 0;
  Ads().ShowRewardedVideo();
  Advance(0.5);
  Widget<platform::Button>("SkipAdButton").Press();
  Advance(0.1);
  EXPECT_FALSE(Widget<platform::Window>("TestAdWindow").IsOpen());
  EXPECT_EQ(Hero().lives, 0);
}

TEST_F(AdLogicTest, AnyResultClosesTheRetryDialogWhenTheStartMenuShows) {
  Game().retryDialog->Show();
  // The same result is delivered twice and only the menu differs, which shows that the menu
  // decides whether the dialog closes.
  Game().gameMenu->SetOn(false);
  Finish(ShowResult::Skipped);
  EXPECT_TRUE(Game().retryDialog->IsOpen());
  Game().gameMenu->SetOn(true);
  Finish(ShowResult::Skipped);
  EXPECT_FALSE(Game().retryDialog->IsOpen());
}

}  // namespace
}  // namespace lives
