#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "items/ui_item_info.h"
#include "persistence/field_json.h"
#include "persistence/record_fields.h"
#include "spells/ui_spell_info.h"

namespace persistence {

// Records with every field away from its default (reals that need all their digits,
// integers at the ends of their range, texts that need escaping).
inline items::ItemRef FullItem(int id) {
  auto item = std::make_shared<items::UIItemInfo>();
  item->ID = id;
  item->Name = "[Paint]KnightHelm-" + std::to_string(id);
  item->Description = "Forged \"cold\"\n\\ in the north";
  item->Quality = items::UIItemQuality::Epic;
  item->EquipType = items::UIEquipmentType::Head;
  item->ItemType = 3;
  item->Type = "Plate";
  item->Subtype = "Helm";
  item->Damage = -2;
  item->AttackSpeed = 1.59f + 0.001f * static_cast<float>(id);
  item->Block = 50;
  item->Armor = 2147483647;
  item->MagicResistance = -2147483647 - 1;
  item->Stamina = 4;
  item->Strength = 5;
  item->Intelligence = 6;
  item->Agility = 7;
  item->CritChance = 8;
  item->CritDamage = 9;
  item->LifeSteal = 10;
  item->Thorns = 11;
  item->Durability = 12;
  item->RequiredLevel = 13;
  item->Position = id % 3 == 0 ? -1 : id;
  item->SellValue = 250.5f * static_cast<float>(id) + 0.1f;
  item->EquipSprite = "KnightHelm";
  return item;
}

inline std::shared_ptr<spells::UISpellInfo> FullSpell(int id, const std::string& name) {
  auto spell = std::make_shared<spells::UISpellInfo>();
  spell->ID = id;
  spell->SlotPosition = id <= 6 ? id : -1;
  spell->Name = name;
  spell->Icon = "icon";
  spell->IconPath = "Sprites/Spells/icon";
  spell->Description = "<color=#ff0000>Burns</color> the foe";
  spell->Value = 12.3f;
  spell->Cooldown = 0.7f;
  spell->CastTime = 1.4f;
  spell->PowerCost = 5;
  spell->Duration = 8.25f;
  spell->Rank = 14 + id;
  spell->StatMulti = 0.333f;
  spell->Flags = 2;
  spell->SpellType = 4;
  spell->ScaleStat = 2;
  return spell;
}

// The record as the save file writes it, without the icon (which a load rebuilds).
template <class Record>
nlohmann::json SavedFields(const Record& record) {
  std::string members;
  VisitFields(record, FieldWriter(members));
  nlohmann::json object = nlohmann::json::parse("{" + members + "}");
  object.erase("Icon");
  return object;
}

}  // namespace persistence
