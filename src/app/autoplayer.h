#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "platform/runtime.h"

namespace app {

// The headless player: it presses "New game" when the start menu shows, lets the fight
// run, and prints one line per event on `out`:
//   wave <N> cleared …          an enemy of wave N died
//   wave <N> boss cleared …     the boss of wave N died
//   hero died at wave <N> …     the hero fell
// each followed by the game time, the hero's level and hit points. The run is over
// after wave `waves` is cleared, or at the hero's death.
class Autoplayer {
 public:
  Autoplayer(std::ostream& out, std::optional<std::int64_t> waves);

  // Looks at the scene after a frame and acts; true when the run is over.
  bool AfterFrame(platform::Runtime& runtime);

 private:
  void Report(const std::string& headline, const platform::Runtime& runtime);

  std::ostream& out_;
  std::optional<std::int64_t> waves_;
  static constexpr double kMenuPause = 0.5;
  bool started_ = false;
  double menuSeenAt_ = -1;
  // Enemies (by instance id) seen alive and not yet reported dead.
  std::set<int> alive_;
};

}  // namespace app
