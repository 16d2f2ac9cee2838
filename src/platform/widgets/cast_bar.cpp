/*
 * Works out the cast's state from the game clock at each call, so nothing needs updating per
 * frame.
 */
#include "platform/widgets/cast_bar.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"

namespace platform {

bool CastBar::IsCasting() const {
  return record_ != nullptr && clock().GameTime() < end_;
}

void CastBar::StartCasting(std::shared_ptr<SpellRecord> record, float duration, double endTime) {
  record_ = std::move(record);
  duration_ = duration;
  end_ = endTime;
}

float CastBar::Progress() const {
  if (duration_ <= 0) return 1;
  // With a duration of 2 and an end at 10, game time 9.5 gives 0.75.
  const double left = end_ - clock().GameTime();
  return std::clamp(static_cast<float>(1 - left / duration_), 0.0f, 1.0f);
}

}  // namespace platform
