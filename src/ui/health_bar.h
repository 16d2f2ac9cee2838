#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "combat/character_data.h"
#include "combat/combat_events.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace ui {

// A character's hit-point bar: keeps the progress bar on `healthBar` filled to the
// character's hit-point fraction, and removes the bar and its background when the
// character dies.
class HealthBar : public platform::Component, public combat::CombatEvents {
 public:
  // An object carrying the progress bar, and the object behind it.
  platform::Handle<platform::GameObject> healthBar;
  platform::Handle<platform::GameObject> background;
  // The character on the same object, recorded at scene start.
  platform::Handle<combat::CharacterData> data;

  // Template fields: "healthBar" and "background", the names of the character's
  // children that are the bar and its background, looked up at scene start.
  void ReadFields(const nlohmann::json& fields);

  void Start() override;
  void Update() override;

  void HideHealthBar();
  void OnDied() override { HideHealthBar(); }

 private:
  std::string healthBarName_;
  std::string backgroundName_;
};

}  // namespace ui
