#pragma once

#include <map>
#include <string>

namespace app {

// How the headless player casts: after every frame of a fight it casts, lowest slot
// first, each spell on the action bar that the bar would take now (no cast running, off
// cooldown, a living enemy in front of the hero); the healing spells (potion, heal,
// rebirth, rejuvenation) only while the hero is hurt. With casting off it casts nothing.
// Either way the window that presents a looted spell is closed again, so the game runs
// on.
class AutoplayCasting {
 public:
  // The share of its maximum below which the hero counts as hurt.
  static constexpr float kHurt = 0.7f;

  explicit AutoplayCasting(bool cast = true) : cast_(cast) {}

  void AfterFrame();

  // The casts the bar took since the start of the run, by spell name.
  const std::map<std::string, int>& Casts() const { return casts_; }

 private:
  bool cast_;
  std::map<std::string, int> casts_;
};

}  // namespace app
