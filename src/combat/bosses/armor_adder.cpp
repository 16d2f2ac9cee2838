/*
 * Raises the boss's armour on a repeating timer: each run adds one more buff, then plays the
 * mechanic's sound and shows the effect.
 */
#include "combat/bosses/armor_adder.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "combat/buff.h"
#include "combat/character_data.h"
#include "platform/log.h"

namespace combat {

void ArmorAdder::ReadFields(const nlohmann::json& fields) {
  ReadTiming(fields);
  platform::ReadField(fields, "duration", duration);
  platform::ReadField(fields, "armorPercentage", armorPercentage);
  platform::ReadField(fields, "icon", icon);
  ReadTemplateField(fields, "boostEffect", boostEffect);
}

void ArmorAdder::Start() {
  StartRepeating("IncreaseArmor", [this] { IncreaseArmor(); });
}

void ArmorAdder::IncreaseArmor() {
  CharacterData* boss = Boss();
  if (boss == nullptr) return;
  platform::Log::Write("Adding buff increase armor for boss!");
  boss->AddBuff(std::make_shared<Buff>(Buff::BUFF_ARMOR, duration, armorPercentage, icon));
  // Has to follow AddBuff so that the new buff counts: base armour 10 at the factor 1.8 becomes 18
  // after one boost and 32.4 after two.
  boss->UpdateData();
  PlaySound();
  ShowEffect(scene(), boostEffect, gameObject().Position(), &gameObject());
}

}  // namespace combat
