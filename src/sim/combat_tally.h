#pragma once

#include "combat/combat_events.h"
#include "platform/component.h"

namespace sim {

// Adds up the damage its character takes (every amount it is shown, after resistance
// and shield; heals are not damage) into a counter owned by the simulator, which
// outlives the scene's frames.
class CombatTally : public platform::Component, public combat::CombatEvents {
 public:
  explicit CombatTally(double* total) : total_(total) {}

  void OnCombatAmount(float amount, int /*damageType*/, bool /*crit*/) override {
    if (amount > 0) *total_ += amount;
  }

 private:
  double* total_;
};

}  // namespace sim
