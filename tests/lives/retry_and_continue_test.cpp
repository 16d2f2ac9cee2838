/*
 * Follows the player through running out of lives: continuing from the town, falling in a fight,
 * and coming back by a retry, the town or an ad. The tests press the scene's buttons and read its
 * labels and dialogs, advancing the runtime between steps because texts and buttons are brought up
 * to date as frames run. The first group has no game identifier, so its ad button stays hidden;
 * the second has ads on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lives/lives_scene.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_layer.h"

namespace lives {
namespace {

using platform::Log;

using RetryAndContinue = LivesScene;

TEST_F(RetryAndContinue, AContinueSpendsALifeAndFights) {
  Hero().lives = 2;
  Game().Continue();
  EXPECT_EQ(Game().STATE, game::Game::FIGHT);
  EXPECT_EQ(Hero().lives, 1);
  EXPECT_EQ(platform::Preferences::GetInt("SaveSlot_1_lives"), 1);
}

TEST_F(RetryAndContinue, AContinueWithoutLivesOpensTheNoLivesDialogAndChangesNothing) {
  Hero().lives = 0;
  Log::BeginCapture();
  Game().Continue();
  EXPECT_TRUE(Log::Contains("You have no lives left, show dialog to play ad"));
  Log::EndCapture();
  EXPECT_TRUE(Game().noLivesLeftDialog->IsOpen());
  EXPECT_EQ(Game().STATE, game::Game::TOWN);
  EXPECT_TRUE(Game().gameMenu->IsOn());
  EXPECT_EQ(Hero().lives, 0);
  Widget<platform::Button>("CloseNoLivesButton").Press();
  EXPECT_FALSE(Game().noLivesLeftDialog->IsOpen());
}

TEST_F(RetryAndContinue, TheRetryDialogShowsLivesAndCountdownAndGreysRetryAtZero) {
  DieInAFight();
  // 3665 s since the grant leave 32335 s of the ten-hour period, which is 8:58:55. The wait of 1.1
  // s is long enough for a one-second tick to refresh the text.
  GrantedAgo(kHour + 60 + 5);
  Hero().lives = 2;
  Advance(1.1);
  // The tick that refreshed the countdown came up to a second after the grant time was set.
  EXPECT_THAT(RetryText(), testing::MatchesRegex("You have 2 lives left\nNew life in 8:58:5[45]\n"
                                                 "Do you want to try again \\? "));
  EXPECT_TRUE(Widget<platform::Button>("RetryButton").interactable);
  EXPECT_FALSE(Shown("RetryAdButton")) << "ads are off";

  Hero().lives = 0;
  Advance(0.1);
  // The first 21 characters are exactly the line about lives, which keeps the countdown out of the
  // comparison.
  EXPECT_EQ(RetryText().substr(0, 21), "You have 0 lives left");
  EXPECT_FALSE(Widget<platform::Button>("RetryButton").interactable);
  // A greyed button also refuses the press and reports it by returning false.
  EXPECT_FALSE(Widget<platform::Button>("RetryButton").Press());
  EXPECT_FALSE(Shown("RetryAdButton")) << "ads are off";
}

TEST_F(RetryAndContinue, WithoutLivesTheDialogLeadsBackToTownWhereTheCountdownShows) {
  DieInAFight();
  EXPECT_FALSE(Shown("BackToTownButton")) << "with a life left Retry is the way";
  Hero().lives = 0;
  // The zero goes into the save as well, so the town shows it whether it reads the hero in memory
  // or the saved one.
  Hero().Save(true);
  GrantedAgo(23);
  Advance(1.1);
  ASSERT_TRUE(Shown("BackToTownButton"));
  EXPECT_FALSE(Widget<platform::Button>("RetryButton").interactable);
  Widget<platform::Button>("BackToTownButton").Press();
  Advance(1.1);
  EXPECT_FALSE(Game().retryDialog->IsOpen());
  EXPECT_TRUE(Game().gameMenu->IsOn());
  // A grant 23 s old leaves 9:59:37; the pattern allows for the seconds that pass during the two
  // waits.
  EXPECT_THAT(Widget<platform::Label>("LivesInMenu").text,
              testing::MatchesRegex("0 lives left\nNew life in 9:59:3[0-7]"));
}

using RetryWithAds = LivesSceneWithAds;

TEST_F(RetryWithAds, AHeroFallenOnTheLastLifeWatchesAnAdAndRetries) {
  DieInAFight();
  Hero().lives = 0;
  Advance(0.1);
  ASSERT_TRUE(Shown("RetryAdButton"));
  Widget<platform::Button>("RetryAdButton").Press();
  // The extra 0.1 s carries the clock beyond the end of the ad, so the life has arrived and the
  // dialog has been refreshed.
  Advance(platform::AdService::Shared().testAdSeconds + 0.1);
  EXPECT_EQ(Hero().lives, 1);
  EXPECT_TRUE(Game().retryDialog->IsOpen()) << "the fight view stays until the retry";
  EXPECT_TRUE(Widget<platform::Button>("RetryButton").interactable);
  EXPECT_FALSE(Shown("RetryAdButton"));
  ASSERT_TRUE(Widget<platform::Button>("RetryButton").Press());
  EXPECT_TRUE(Game().gameMenu->IsOn());
  // The retry also takes the listener off the ad service; a later ad has to give its life without
  // that registration.
  EXPECT_FALSE(platform::AdService::Shared().HasListener(&Ads()));
}

TEST_F(RetryWithAds, TheNoLivesDialogsAdButtonClosesItAndTheAdGivesTheLife) {
  Hero().lives = 0;
  Game().Continue();
  Widget<platform::Button>("AdButton").Press();
  EXPECT_FALSE(Game().noLivesLeftDialog->IsOpen());
  Advance(platform::AdService::Shared().testAdSeconds + 0.1);
  EXPECT_EQ(Hero().lives, 1);
  // The life from the ad is what this second Continue spends to enter the fight.
  Game().Continue();
  EXPECT_EQ(Game().STATE, game::Game::FIGHT);
}

}  // namespace
}  // namespace lives
