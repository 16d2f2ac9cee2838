/*
 * Runs the headless loop on a fresh Runtime and reads its clock afterwards to see how many frames
 * passed. The tests cover several ways a run can end: a frame limit, a limit in game seconds,
 * whichever of the two comes first, and a quit request made from a component.
 */
#include "app/headless_loop.h"

#include <gtest/gtest.h>

#include "platform/component.h"
#include "platform/scene.h"

namespace app {
namespace {

Options Fast() {
  Options options;
  options.headless = true;
  options.fast = true;
  return options;
}

// Asks the runtime to quit during the frame with the given number.
class QuitOnFrame : public platform::Component {
 public:
  explicit QuitOnFrame(std::int64_t frame) : frame_(frame) {}
  void Update() override {
    // Quit is called from inside Update, so the frame in progress still counts: asking in frame 3
    // leaves the count at 3.
    if (clock().FrameCount() == frame_) scene().runtime().Quit();
  }

 private:
  std::int64_t frame_;
};

TEST(HeadlessLoop, FastRunsExactlyTheFramesAskedFor) {
  platform::Runtime runtime;
  Options options = Fast();
  options.frames = 5;
  RunHeadless(runtime, options);
  EXPECT_EQ(runtime.clock().FrameCount(), 5);
  EXPECT_NEAR(runtime.clock().RealTime(), 5.0 / 60.0, 1e-9);
}

TEST(HeadlessLoop, SecondsCountGameTimeInSixtiethFrames) {
  struct Case {
    double seconds;
    float timeScale;
    std::int64_t frames;
  };
  // At half speed one game second takes 2 × 60 = 120 frames. 0.01 s is 0.6 of a frame and rounds
  // up to one, while 0 s runs none.
  for (const Case c : {Case{2, 1, 120}, Case{1, 0.5f, 120}, Case{0, 1, 0}, Case{0.01, 1, 1}}) {
    platform::Runtime runtime;
    runtime.clock().SetTimeScale(c.timeScale);
    Options options = Fast();
    options.seconds = c.seconds;
    RunHeadless(runtime, options);
    EXPECT_EQ(runtime.clock().FrameCount(), c.frames) << c.seconds << " s at scale " << c.timeScale;
  }
}

TEST(HeadlessLoop, TheFirstLimitReachedEndsTheRun) {
  platform::Runtime runtime;
  Options options = Fast();
  options.seconds = 10;
  options.frames = 30;
  // Ten seconds would be 600 frames, so the limit of 30 is met first.
  RunHeadless(runtime, options);
  EXPECT_EQ(runtime.clock().FrameCount(), 30);
}

TEST(HeadlessLoop, AQuitRequestEndsTheRunAfterItsFrame) {
  for (const bool fast : {true, false}) {
    platform::Runtime runtime;
    runtime.scene().CreateObject("Quitter").AddComponent<QuitOnFrame>(3);
    Options options = Fast();
    options.fast = fast;
    RunHeadless(runtime, options);
    EXPECT_EQ(runtime.clock().FrameCount(), 3) << (fast ? "fast" : "real time");
  }
}

}  // namespace
}  // namespace app
