#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/routine.h"

namespace game {

// Wall-clock time, real-time delays and display text from identifiers.
class DeviceUtil {
 public:
  // Whole seconds since 1970-01-01 00:00:00 UTC, from the runtime's clock.
  static std::int64_t GetEpochTimeInSeconds();
  // A routine that waits `time` seconds of real time (it keeps running while the game
  // is paused), then runs action once. Nothing happens until it is started.
  static platform::Routine Timeout(std::function<void()> action, float time);
  // "FamilySword" -> "Family sword"; no text for identifiers under 3 characters.
  static std::optional<std::string> ToProperCase(const std::string& toBeProperCased);
};

}  // namespace game
