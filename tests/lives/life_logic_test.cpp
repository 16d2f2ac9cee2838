#include <gtest/gtest.h>

#include "lives/lives_scene.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace lives {
namespace {

using platform::Log;
using platform::Preferences;

class LifeLogicTest : public LivesScene {};

TEST_F(LifeLogicTest, RegenerationGrantsWholePeriodsUpToTheCapAndRestartsThePeriod) {
  struct Case {
    int lives;
    std::int64_t elapsed;
    int expected;
  };
  for (const Case c : {Case{2, 25 * kHour, 4}, Case{9, 30 * kHour, 10}, Case{10, 10 * kHour, 10},
                       Case{0, 10 * kHour, 1}}) {
    Hero().lives = c.lives;
    GrantedAgo(c.elapsed);
    Lives().LiveTimeTick();
    EXPECT_EQ(Hero().lives, c.expected) << c.lives << " lives, " << c.elapsed << " s";
    EXPECT_EQ(Preferences::GetInt("SaveSlot_1_lives", -1), c.expected);
    // The time beyond whole periods is lost: the next life is a full period away.
    EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), Now());
  }
}

TEST_F(LifeLogicTest, NoLifeComesBeforeAPeriodHasPassed) {
  Hero().lives = 2;
  GrantedAgo(10 * kHour - 1);
  Lives().LiveTimeTick();
  EXPECT_EQ(Hero().lives, 2);
  EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), Now() - (10 * kHour - 1));
  EXPECT_EQ(Lives().timeLeftStringRepresentation, "00:01");
}

TEST_F(LifeLogicTest, TheCountdownShowsMinutesAndSecondsOnly) {
  struct Case {
    std::int64_t left;
    const char* text;
  };
  for (const Case c : {Case{65, "01:05"}, Case{kHour + 2 * 60 + 3, "02:03"},
                       Case{10 * kHour - 1, "59:59"}, Case{0, "00:00"}, Case{-30, "00:00"}}) {
    GrantedAgo(10 * kHour - c.left);
    EXPECT_EQ(Lives().getStringRepresentationFromSeconds(), c.text) << c.left;
  }
}

TEST_F(LifeLogicTest, TheFirstTickOfAFreshInstallFillsThePoolAndStartsThePeriod) {
  Preferences::DeleteKey("SaveSlot_1_last_time_life_added");
  ASSERT_EQ(Hero().lives, 3);
  Log::BeginCapture();
  Advance(0.9);
  EXPECT_EQ(Hero().lives, 3);
  Advance(0.2);
  EXPECT_EQ(Hero().lives, 10);
  EXPECT_NEAR(Preferences::GetInt("SaveSlot_1_last_time_life_added"), kNow + 1, 1);
  EXPECT_TRUE(Log::Contains("Enough time has passed, extra life is given! User now has 10 lives"));
  Log::EndCapture();
  const int started = Lives().GetLastTimeLifeWasAdded();
  Advance(2);
  EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), started) << "the period runs from the first tick";
}

TEST_F(LifeLogicTest, TakingALifeSavesItAndStopsAtZero) {
  Hero().lives = 1;
  EXPECT_TRUE(Lives().TakeLife());
  EXPECT_EQ(Hero().lives, 0);
  EXPECT_EQ(Preferences::GetInt("SaveSlot_1_lives", -1), 0);
  Log::BeginCapture();
  EXPECT_FALSE(Lives().TakeLife());
  EXPECT_EQ(Hero().lives, 0);
  EXPECT_TRUE(Log::Contains("User has no lives left."));
  Log::EndCapture();
}

TEST_F(LifeLogicTest, TheLastGrantIsKeptUnderTheHerosSaveSlot) {
  Hero().savePosition = 4;
  Lives().SetLastTimeLifeWasAdded(123);
  EXPECT_EQ(Preferences::GetInt("SaveSlot_4_last_time_life_added"), 123);
  EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), 123);
}

}  // namespace
}  // namespace lives
