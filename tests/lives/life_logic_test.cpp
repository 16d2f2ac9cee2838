/*
 * Exercises the return of lives by wall-clock time, with a period of ten hours and a pool of ten
 * lives. The tests set the hero's lives and the stored time of the last grant, run a tick directly
 * or by advancing the runtime, and read back the lives, the saved values and the countdown text.
 * The stored time is the only record of the period, so most checks ask whether a tick moved it or
 * left it alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  // 25 hours hold two whole periods, so 2 lives become 4. 30 hours hold three, but from 9 only one
  // life fits under the cap. A full pool gains nothing and still has its time moved to now.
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
  // One second short of the period. If the tick moved the stored time here, each tick would push
  // the next life further away.
  GrantedAgo(10 * kHour - 1);
  Lives().LiveTimeTick();
  EXPECT_EQ(Hero().lives, 2);
  EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), Now() - (10 * kHour - 1));
  EXPECT_EQ(Lives().timeLeftStringRepresentation, "00:01");
}

TEST_F(LifeLogicTest, TheCountdownShowsHoursFromOneHourUp) {
  struct Case {
    std::int64_t left;
    const char* text;
  };
  for (const Case c :
       {Case{65, "01:05"}, Case{kHour - 1, "59:59"}, Case{kHour, "1:00:00"},
        Case{kHour + 2 * 60 + 3, "1:02:03"}, Case{10 * kHour - 1 - 22 * 60, "9:37:59"},
        Case{10 * kHour - 23, "9:59:37"}, Case{0, "00:00"}, Case{-30, "00:00"}}) {
    // Turns the time left into a grant time: 3723 s left means a grant 32277 s ago and reads
    // 1:02:03. A period that ends now and one 30 s overdue both read 00:00.
    GrantedAgo(10 * kHour - c.left);
    EXPECT_EQ(Lives().getStringRepresentationFromSeconds(), c.text) << c.left;
  }
}

TEST_F(LifeLogicTest, TheFirstTickOfAFreshInstallFillsThePoolAndStartsThePeriod) {
  Preferences::DeleteKey("SaveSlot_1_last_time_life_added");
  ASSERT_EQ(Hero().lives, 3);
  Log::BeginCapture();
  // No tick falls within the first 0.9 s; the next 0.2 s crosses the one-second mark, where the
  // first tick runs.
  Advance(0.9);
  EXPECT_EQ(Hero().lives, 3);
  Advance(0.2);
  EXPECT_EQ(Hero().lives, 10);
  EXPECT_NEAR(Preferences::GetInt("SaveSlot_1_last_time_life_added"), kNow + 1, 1);
  EXPECT_TRUE(Log::Contains("Enough time has passed, extra life is given! User now has 10 lives"));
  // The lives that fill the pool, not the periods since 1970.
  EXPECT_TRUE(Log::Contains("User will be given 7 lives."));
  Log::EndCapture();
  const std::int64_t started = Lives().GetLastTimeLifeWasAdded();
  // These ticks fall inside the new period and must leave its start alone.
  Advance(2);
  EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), started) << "the period runs from the first tick";
}

TEST_F(LifeLogicTest, TimesPast2038AreStoredAndComparedWhole) {
  // This lies 74753 s beyond the largest signed 32-bit value, while the time stored below, 25
  // hours earlier, still fits in one. The tick therefore reads a narrow value and has to write a
  // wide one.
  constexpr std::int64_t k20380120 = 2'147'558'400;  // 2038-01-20 00:00:00 UTC
  runtime.clock().SetEpochSeconds(k20380120);
  Hero().lives = 3;
  // Written as a 32-bit integer, as every earlier build stored it.
  Preferences::SetInt("SaveSlot_1_last_time_life_added", static_cast<int>(k20380120 - 25 * kHour));
  Lives().LiveTimeTick();
  EXPECT_EQ(Hero().lives, 5);
  EXPECT_EQ(Preferences::GetLong("SaveSlot_1_last_time_life_added"), k20380120);

  // Ten minutes later the wide value must read back as a recent grant; cut to 32 bits it would
  // turn negative.
  runtime.clock().SetEpochSeconds(k20380120 + 600);
  Advance(1.1);
  EXPECT_EQ(Hero().lives, 5);
  EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), k20380120);
}

TEST_F(LifeLogicTest, AStoredTimeNoGrantCanHaveWrittenGivesNothingAndStartsAgainNow) {
  const std::string key = "SaveSlot_1_last_time_life_added";
  // A time three hours ahead, one before 1970, a text and a float. Taking any of them for a very
  // old grant would fill the pool, so each is replaced by the current time and gives no life.
  const std::vector<std::function<void()>> unsound = {
      [&] { Preferences::SetLong(key, Now() + 3 * kHour); },
      [&] { Preferences::SetLong(key, -2'147'483'000); },
      [&] { Preferences::SetString(key, "yesterday"); },
      [&] { Preferences::SetFloat(key, 1.5e9f); },
  };
  for (std::size_t i = 0; i < unsound.size(); ++i) {
    Hero().lives = 3;
    unsound[i]();
    Log::BeginCapture();
    Lives().LiveTimeTick();
    EXPECT_TRUE(Log::Contains("cannot be right")) << i;
    Log::EndCapture();
    EXPECT_EQ(Hero().lives, 3) << i;
    EXPECT_EQ(Preferences::GetLong(key, -1), Now()) << i;
  }
}

TEST_F(LifeLogicTest, TakingALifeSavesItAndStopsAtZero) {
  Hero().lives = 1;
  EXPECT_TRUE(Lives().TakeLife());
  EXPECT_EQ(Hero().lives, 0);
  // The default of -1 tells a saved zero from a key that was never written.
  EXPECT_EQ(Preferences::GetInt("SaveSlot_1_lives", -1), 0);
  Log::BeginCapture();
  EXPECT_FALSE(Lives().TakeLife());
  EXPECT_EQ(Hero().lives, 0);
  EXPECT_TRUE(Log::Contains("User has no lives left."));
  Log::EndCapture();
}

TEST_F(LifeLogicTest, TheLastGrantIsKeptUnderTheHerosSaveSlot) {
  // The key is built from savePosition, so changing it moves both the writing and the reading to
  // slot 4.
  Hero().savePosition = 4;
  Lives().SetLastTimeLifeWasAdded(123);
  EXPECT_EQ(Preferences::GetInt("SaveSlot_4_last_time_life_added"), 123);
  EXPECT_EQ(Lives().GetLastTimeLifeWasAdded(), 123);
}

}  // namespace
}  // namespace lives
