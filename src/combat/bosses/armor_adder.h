#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "combat/bosses/boss_mechanic.h"
#include "platform/template.h"

namespace combat {

// Makes its boss ever harder to hurt: every boost adds an armour buff to the boss, and
// each one stays in the boss's buff list for the rest of its life (the hero's buff bar
// shows the buff's icon for `duration` seconds and then drops it from the hero's list,
// where it is not). After k boosts the boss's armour is its base armour times
// armorPercentage to the power k; a boss without base armour gains nothing.
class ArmorAdder : public BossMechanic {
 public:
  // Seconds the buff's icon shows on the hero's bar.
  float duration = 2.5f;
  // Factor of the armour per boost.
  float armorPercentage = 1.8f;
  // Icon of the armour buff.
  std::string icon;
  // Shown on the boss at every boost, so the player sees the armour grow.
  std::optional<platform::Template> boostEffect;

  const char* MechanicName() const override { return "ArmorAdder"; }

  // Template fields: the timing ("timeBetween", "firstTime"), "duration",
  // "armorPercentage", "icon" and "boostEffect" (a template).
  void ReadFields(const nlohmann::json& fields);

  // The repeating boost: first after firstTime, then every timeBetween seconds.
  void Start() override;
  void IncreaseArmor();
};

}  // namespace combat
