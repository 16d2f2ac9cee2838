/*
 * Times frames against one shared mark on the steady clock: Lap moves it and SleepRest measures
 * from it, so a frame calls Lap first and SleepRest last.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace app {

FramePacer::FramePacer() : lap_(std::chrono::steady_clock::now()) {}

double FramePacer::Lap() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - lap_).count();
  lap_ = now;
  // The mark has already moved by the full time, so a 2 s stall returns 0.1 and the rest is
  // dropped, not carried into the next lap.
  return std::min(seconds, kMaxDeltaSeconds);
}

void FramePacer::SleepRest() const {
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(kFrameSeconds));
  std::this_thread::sleep_until(lap_ + frame);
}

}  // namespace app
