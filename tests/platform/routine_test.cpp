/*
 * Checks how coroutine routines owned by a component are resumed by the runtime's frames. Starting
 * one runs it to its first wait; later frames resume it once its wait is over, unless it was
 * stopped or its owner is inactive or destroyed. The Walker's routines record progress in its
 * fields, which the tests read after advancing the runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"

namespace platform {
namespace {

class Walker : public Component {
 public:
  Routine WaitGame(double seconds) {
    co_await WaitGameSeconds{seconds};
    doneAt = clock().RealTime();
  }
  Routine WaitReal(double seconds) {
    co_await WaitRealSeconds{seconds};
    doneAt = clock().RealTime();
  }
  Routine Count() {
    for (;;) {
      ++frames;
      co_await NextFrame{};
    }
  }
  Routine UntilFlag() {
    // The predicate is a local of the coroutine, so it stays alive across every suspension while
    // the frames check it.
    auto wait = WaitUntil{[this] { return flag; }};
    co_await wait;
    doneAt = clock().RealTime();
  }
  // Holds heap memory across a suspension, so ASan sees a leak or a use-after-free if
  // the routine outlives or is freed before its owner.
  Routine Holding(std::shared_ptr<int> token) {
    auto data = std::make_unique<std::vector<int>>(100, 7);
    co_await WaitGameSeconds{10};
    *token = (*data)[0];
  }
  Routine Failing() {
    // This wait makes the throw happen during a later frame and not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  double doneAt = -1;
  int frames = 0;
  bool flag = false;
};

class RoutineTest : public testing::Test {
 protected:
  Runtime runtime;
  // Declared after runtime because its initialiser uses it.
  Walker& walker = runtime.scene().CreateObject("w").AddComponent<Walker>();
};

TEST_F(RoutineTest, GameSecondsStandStillWhilePausedButRealSecondsRun) {
  Walker& other = runtime.scene().CreateObject("o").AddComponent<Walker>();
  walker.StartRoutine(walker.WaitGame(1));
  other.StartRoutine(other.WaitReal(1));
  runtime.clock().SetTimeScale(0);
  runtime.Advance(2);
  EXPECT_LT(walker.doneAt, 0);
  EXPECT_NEAR(other.doneAt, 1.0, 1.0 / 60 + 1e-6);
  runtime.clock().SetTimeScale(1);
  runtime.Advance(1.05);
  // The clock was paused for 2 real seconds and the wait then needs 1 game second, hence 3.0, give
  // or take a frame.
  EXPECT_NEAR(walker.doneAt, 3.0, 1.0 / 60 + 1e-6);
}

TEST_F(RoutineTest, RoutineRunsUpToItsFirstWaitWhenStartedAndThenOncePerFrame) {
  walker.StartRoutine(walker.Count());
  EXPECT_EQ(walker.frames, 1);
  runtime.Advance(10.0 / 60);
  // One count from the start plus one for each of 10 frames.
  EXPECT_EQ(walker.frames, 11);
}

TEST_F(RoutineTest, StoppedRoutinesDoNotResume) {
  RoutineId id = walker.StartRoutine(walker.Count());
  runtime.Frame(0.1);
  walker.StopRoutine(id);
  runtime.Advance(1);
  // One from the start and one from the single frame before the stop.
  EXPECT_EQ(walker.frames, 2);
}

TEST_F(RoutineTest, PredicateIsCheckedEachFrame) {
  walker.StartRoutine(walker.UntilFlag());
  runtime.Advance(0.5);
  EXPECT_LT(walker.doneAt, 0);
  walker.flag = true;
  runtime.Frame(0.1);
  EXPECT_GT(walker.doneAt, 0);
}

TEST_F(RoutineTest, RoutineEndsWithItsOwner) {
  auto token = std::make_shared<int>(0);
  walker.StartRoutine(walker.Holding(token));
  runtime.scene().Destroy(walker.gameObject());
  // Goes past the 10-second wait, so a surviving routine would have set the token to 7.
  runtime.Advance(11);
  EXPECT_EQ(*token, 0);
  EXPECT_EQ(token.use_count(), 1);  // the routine's frame, holding a copy, is gone
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  Log::BeginCapture();
  walker.StartRoutine(walker.Failing());
  walker.StartRoutine(walker.Count());
  runtime.Advance(0.5);
  EXPECT_TRUE(Log::Contains("boom"));
  Log::EndCapture();
  // Half a second is about 30 frames, so the counter clearly kept running after the other routine
  // failed.
  EXPECT_GT(walker.frames, 20);
}

TEST_F(RoutineTest, InactiveOwnersWaitWithTheirRoutines) {
  walker.StartRoutine(walker.Count());
  walker.gameObject().SetActive(false);
  runtime.Advance(1);
  // The frames missed while inactive are not made up later: the count goes from 1 to 2, not to 60
  // or so.
  EXPECT_EQ(walker.frames, 1);
  walker.gameObject().SetActive(true);
  runtime.Frame(0.1);
  EXPECT_EQ(walker.frames, 2);
}

}  // namespace
}  // namespace platform
