#pragma once

#include <chrono>

namespace app {

// Real-time frame timing for the loops that follow the OS clock: measures how long each
// frame really took and sleeps away the rest of a frame that finished early.
class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // A long stall (a debugger, a dragged window) counts as one slow frame, not a jump.
  static constexpr double kMaxDeltaSeconds = 0.1;

  FramePacer();
  // Real seconds since the previous lap (or since construction), at most kMaxDeltaSeconds.
  double Lap();
  // Sleeps until kFrameSeconds have passed since the last lap.
  void SleepRest() const;

 private:
  std::chrono::steady_clock::time_point lap_;
};

}  // namespace app
