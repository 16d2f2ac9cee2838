/*
 * Checks calls that a component schedules by operation name: single, repeating, cancelled,
 * refused, and left behind by a destroyed owner. Spawner registers its operations in Awake, and
 * the fixture's Runtime then moves game time forward. "Spawn" stores the game time at which it
 * ran, so tests can check both how often and when it was called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"

namespace platform {
namespace {

class Spawner : public Component {
 public:
  void Awake() override {
    RegisterOperation("Spawn", [this] { calls.push_back(clock().GameTime()); });
    RegisterOperation("Other", [this] { ++others; });
  }
  std::vector<double> calls;
  int others = 0;
};

class ScheduleTest : public testing::Test {
 protected:
  Runtime runtime;
  // Adding the component runs Awake, so both names are registered before a test body begins. It
  // needs `runtime` to be declared first.
  Spawner& spawner = runtime.scene().CreateObject("s").AddComponent<Spawner>();
};

TEST_F(ScheduleTest, DelayedCallRunsOnceAfterItsDelay) {
  spawner.Invoke("Spawn", 3);
  EXPECT_TRUE(spawner.IsInvoking("Spawn"));
  runtime.Advance(2.9);
  EXPECT_TRUE(spawner.calls.empty());
  runtime.Advance(0.2);
  ASSERT_EQ(spawner.calls.size(), 1u);
  // Calls run inside frames, so the call may come up to one frame of 1/60 after its due time.
  EXPECT_NEAR(spawner.calls[0], 3.0, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(spawner.IsInvoking("Spawn"));
  runtime.Advance(5);
  EXPECT_EQ(spawner.calls.size(), 1u);
}

TEST_F(ScheduleTest, DelayedCallWaitsWhileTheTimeScaleIsZero) {
  spawner.Invoke("Spawn", 1);
  runtime.clock().SetTimeScale(0);
  // None of these 10 count towards the delay. The whole 1.0 is still to be waited afterwards, and
  // 1.05 covers it.
  runtime.Advance(10);
  EXPECT_TRUE(spawner.calls.empty());
  runtime.clock().SetTimeScale(1);
  runtime.Advance(1.05);
  EXPECT_EQ(spawner.calls.size(), 1u);
}

TEST_F(ScheduleTest, CancelByNameStopsOnlyThatName) {
  spawner.Invoke("Spawn", 1);
  spawner.Invoke("Other", 1);
  spawner.CancelInvoke("Spawn");
  EXPECT_FALSE(spawner.IsInvoking("Spawn"));
  EXPECT_TRUE(spawner.IsInvoking("Other"));
  runtime.Advance(2);
  EXPECT_TRUE(spawner.calls.empty());
  EXPECT_EQ(spawner.others, 1);
}

TEST_F(ScheduleTest, RepeatingCallKeepsItsPeriodUntilCancelled) {
  // The first number is the delay before the first call, the second the period between later ones.
  spawner.InvokeRepeating("Spawn", 0.5f, 1.0f);
  runtime.Advance(3.6);
  ASSERT_EQ(spawner.calls.size(), 4u);  // 0.5, 1.5, 2.5, 3.5
  EXPECT_NEAR(spawner.calls[3] - spawner.calls[2], 1.0, 1.0 / 60 + 1e-6);
  spawner.CancelInvoke();
  runtime.Advance(3);
  EXPECT_EQ(spawner.calls.size(), 4u);
}

TEST_F(ScheduleTest, ZeroDelayWaitsForTheNextFrame) {
  spawner.Invoke("Spawn", 0);
  EXPECT_TRUE(spawner.calls.empty());
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(spawner.calls.size(), 1u);
}

TEST_F(ScheduleTest, UnknownNamesAndBadPeriodsAreLoggedAndIgnored) {
  Log::BeginCapture();
  spawner.Invoke("Nothing", 1);
  // The name is known here, and it is the zero period that gets the call refused. Each refusal
  // logs one line, which makes two.
  spawner.InvokeRepeating("Spawn", 1, 0);
  auto lines = Log::EndCapture();
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_FALSE(spawner.IsInvoking("Nothing"));
  EXPECT_FALSE(spawner.IsInvoking("Spawn"));
}

TEST_F(ScheduleTest, CallsOfADestroyedComponentNeverRun) {
  spawner.Invoke("Spawn", 1);
  runtime.scene().Destroy(spawner.gameObject());
  runtime.Advance(2);  // would be a use-after-free if the call survived its owner
  SUCCEED();
}

}  // namespace
}  // namespace platform
