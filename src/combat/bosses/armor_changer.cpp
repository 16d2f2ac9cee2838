/*
 * Switches a boss between two item records on a repeating timer. itemEquipped tells which is worn
 * and so decides the next; ChangeArmor flips it, and Equip copies the record's look and values
 * onto the boss.
 */
#include "combat/bosses/armor_changer.h"

#include <nlohmann/json.hpp>

#include "combat/character_data.h"
#include "game/calculation_util.h"
#include "items/item_json.h"
#include "platform/log.h"

namespace combat {
namespace {

void ReadArmor(const nlohmann::json& fields, const char* key, items::ItemRef& out) {
  auto it = fields.find(key);
  if (it == fields.end()) return;
  // ReadItems takes a list under "items", so the single record is wrapped in one. An empty result
  // leaves out as it was.
  const std::vector<items::ItemRef> read = items::ReadItems({{"items", {*it}}});
  if (read.empty()) {
    platform::Log::Write(std::string("ArmorChanger field ") + key + " is not an item record");
    return;
  }
  out = read.front();
}

}  // namespace

void ArmorChanger::ReadFields(const nlohmann::json& fields) {
  ReadTiming(fields);
  ReadArmor(fields, "physArmor", physArmor);
  ReadArmor(fields, "mrArmor", mrArmor);
  ReadTemplateField(fields, "changeEffect", changeEffect);
}

void ArmorChanger::Start() {
  itemEquipped = game::CalculationUtil::GetRandomInt(1, 2);
  StartRepeating("ChangeArmor", [this] { ChangeArmor(); });
}

void ArmorChanger::ChangeArmor() {
  const items::ItemRef* next = nullptr;
  if (itemEquipped == 0 || itemEquipped == 1) {
    // Flipped before the record is checked, so a missing record only loses its turn: with just
    // physArmor set, the first change logs and the second wears it.
    itemEquipped = 2;
    next = &mrArmor;
  } else if (itemEquipped == 2) {
    itemEquipped = 1;
    next = &physArmor;
  } else {
    return;
  }
  if (!*next) {
    platform::Log::Write(gameObject().name() + " has no armour record to change into");
    return;
  }
  Equip(**next);
  PlaySound();
}

void ArmorChanger::Equip(const items::UIItemInfo& item) {
  CharacterData* boss = Boss();
  if (boss == nullptr) return;
  boss->Equip(item.EquipSprite, item.EquipType);
  boss->armor = static_cast<float>(item.Armor);
  boss->magicResistance = static_cast<float>(item.MagicResistance);
  ShowEffect(scene(), changeEffect, gameObject().Position(), &gameObject());
}

}  // namespace combat
