#pragma once

#include <string>

#include "combat/character_data.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/widgets/window.h"

namespace ui {

// Fills the character sheet with the hero's derived stats every frame while the sheet
// is visible, so the numbers follow equipment and buffs at once. Each row object holds
// two labels among itself and its descendants, in layout order: the caption and the
// value this component writes.
class CharacterStatsUpdater : public platform::Component {
 public:
  platform::Handle<platform::Window> characterWindow;
  platform::Handle<platform::GameObject> hp;
  platform::Handle<platform::GameObject> stamina;
  platform::Handle<platform::GameObject> strength;
  platform::Handle<platform::GameObject> agility;
  platform::Handle<platform::GameObject> intelligence;
  platform::Handle<platform::GameObject> armor;
  platform::Handle<platform::GameObject> magicResist;
  platform::Handle<platform::GameObject> block;
  platform::Handle<platform::GameObject> attack_speed;
  platform::Handle<platform::GameObject> damageMin;
  platform::Handle<platform::GameObject> critChanse;
  platform::Handle<platform::GameObject> critDamage;
  platform::Handle<platform::GameObject> lifeSteal;
  platform::Handle<platform::GameObject> thorns;
  platform::Handle<platform::GameObject> xp;
  platform::Handle<platform::GameObject> level;
  // The hero, looked up at scene start.
  platform::Handle<combat::CharacterData> playerData;

  void Start() override;
  void Update() override;

  // Writes into the row's value label (its second label); a row without one is logged.
  void SetText(const platform::Handle<platform::GameObject>& textHolder,
               const std::string& textToSet);
  // The value in general form: at most 7 significant digits, no trailing zeros.
  void SetText(const platform::Handle<platform::GameObject>& textHolder, float value);
};

}  // namespace ui
