/*
 * Adds each frame's real seconds to the real and scaled game totals, and derives a pinned epoch
 * from the real total.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {

void Clock::Advance(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  unscaledDelta_ = static_cast<float>(realSeconds);
  delta_ = static_cast<float>(realSeconds * timeScale_);
  real_ += realSeconds;
  game_ += realSeconds * timeScale_;
  ++frames_;
}

std::int64_t Clock::EpochSeconds() const {
  // Pinned to 1000 at real time 2.5, this gives 1002 at 5.0, the fraction dropped.
  if (virtualEpoch_) return epochBase_ + static_cast<std::int64_t>(real_ - epochBaseReal_);
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetEpochSeconds(std::int64_t seconds) {
  virtualEpoch_ = true;
  epochBase_ = seconds;
  epochBaseReal_ = real_;
}

void Clock::UseSystemEpoch() {
  virtualEpoch_ = false;
}

}  // namespace platform
