#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "combat/bosses/boss_mechanic.h"
#include "items/ui_item_info.h"
#include "platform/template.h"

namespace combat {

// Alternates its boss between a physical and a magic-resist armour: the first change
// puts on mrArmor, the next physArmor, and so on. Wearing an armour changes the boss's
// look (its sprite rig) and writes the record's Armor and MagicResistance straight into
// the boss's derived stats, where they hold until its next UpdateData.
class ArmorChanger : public BossMechanic {
 public:
  ArmorChanger() { firstTime = 0; }

  // The two armour records: the look (EquipSprite, EquipType), Armor, MagicResistance.
  items::ItemRef physArmor;
  items::ItemRef mrArmor;
  // 1 while the physical armour is worn, 2 while the magic-resist one is.
  int itemEquipped = 0;
  // Shown on the boss at every change, so the player sees the switch happen.
  std::optional<platform::Template> changeEffect;

  const char* MechanicName() const override { return "ArmorChanger"; }

  // Template fields: the timing ("timeBetween", "firstTime"), "physArmor" and "mrArmor"
  // (item records, keys named after the record's fields) and "changeEffect" (a template).
  void ReadFields(const nlohmann::json& fields);

  // itemEquipped := a draw over (1, 2), which is always 1; then the repeating change.
  void Start() override;
  void ChangeArmor();
  void Equip(const items::UIItemInfo& item);
};

}  // namespace combat
