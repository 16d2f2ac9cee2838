/*
 * Runs the automatic player against the fight scene and compares the decisions it writes with the
 * expected text. A test advances frames until the player reports a phase other than kBetween,
 * kills the hero, and lets the player bring the scene back to a fight or end the run.
 */
#include "app/autoplay_lives.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/lives_ui.h"
#include "game/fight_scene.h"
#include "platform/ads/ad_service.h"
#include "platform/preferences.h"

namespace app {
namespace {

using Phase = AutoplayLives::Phase;

// The real scene with ads on, the headless player's between-fights part watching it.
class AutoplayLivesTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    // The ad service is shared, so it is reset at both ends to keep one test's ads from reaching
    // the next.
    platform::AdService::Shared().Reset();
    content::SetAdGameId("1234567");
    FightScene::SetUp();
    // A life was granted just now, so none comes back during the test.
    platform::Preferences::SetInt("SaveSlot_1_last_time_life_added",
                                  static_cast<int>(runtime.clock().EpochSeconds()));
  }
  void TearDown() override {
    FightScene::TearDown();
    content::SetAdGameId("");
    platform::AdService::Shared().Reset();
  }

  // Frames until the phase is not kBetween any more (or `seconds` have passed).
  Phase RunWhileBetween(AutoplayLives& player, double seconds) {
    Phase phase = Phase::kBetween;
    // Two seconds give at most 120 frames; when they run out the result is still kBetween, which
    // fails a comparison with another phase.
    for (int frame = 0; frame < seconds * 60 && phase == Phase::kBetween; ++frame) {
      runtime.Frame(1.0 / 60);
      phase = player.AfterFrame(runtime);
    }
    return phase;
  }
  void Die() {
    Hero().TakeDamage(1e6f, false, 1, 0, game::Locator::GetEnemy());
    // This frame lets the scene react to the death before the player is asked again.
    runtime.Frame(1.0 / 60);
  }

  // The decisions written, without the state lines.
  static std::string Decisions(const std::ostringstream& written) {
    std::istringstream lines(written.str());
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("state ")) kept += line + "\n";
    }
    return kept;
  }

  std::ostringstream out;
};

TEST_F(AutoplayLivesTest, AFirstRunStartsANewGameAndADeathIsFollowedByRetryAndContinue) {
  AutoplayLives player(out, false);
  EXPECT_EQ(RunWhileBetween(player, 2), Phase::kFighting);
  EXPECT_EQ(out.str(),
            "state hero_level=1 xp=0 gold=0 lives=3 highest=0 items=FamilySword@-1,"
            "PeasantClothing@-1, spells=Potion:1@1,Blast:1@2,\nnew game\n")
      << "the state is written once, before the first press";
  Advance(3.1);
  Die();
  // Read after the death: both decisions show this same count, and the life is gone only once the
  // fight has begun again.
  const int lives = Hero().lives;
  EXPECT_EQ(RunWhileBetween(player, 3), Phase::kFighting);
  EXPECT_EQ(Decisions(out), "new game\nretry with " + std::to_string(lives) +
                                " lives\ncontinue with " + std::to_string(lives) + " lives\n");
  EXPECT_EQ(Hero().lives, lives - 1);
}

TEST_F(AutoplayLivesTest, ADeathOnTheLastLifeEndsTheRunUnlessItMayWatchAnAd) {
  AutoplayLives stops(out, false);
  RunWhileBetween(stops, 2);
  Advance(3.1);
  Hero().lives = 0;
  Die();
  EXPECT_EQ(RunWhileBetween(stops, 2), Phase::kOver);
  EXPECT_EQ(Decisions(out), "new game\nno lives left\n");

  // A second player takes over the same lost fight. The ad lifts the count from 0 to 1, and
  // continuing spends that life, hence 0 at the end.
  std::ostringstream watched;
  AutoplayLives watches(watched, true);
  EXPECT_EQ(RunWhileBetween(watches, 10), Phase::kFighting);
  EXPECT_EQ(Decisions(watched),
            "watch an ad for a life\nretry with 1 lives\ncontinue with 1 lives\n");
  EXPECT_EQ(Hero().lives, 0);
}

}  // namespace
}  // namespace app
