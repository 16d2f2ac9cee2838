/*
 * Builds item records from parsed JSON and finds the icon that belongs to a record's look.
 * ReadItems checks the shape of the document and passes each object entry to ReadItem, which
 * starts from a default record and overwrites the fields it can read. IconFor runs last there, and
 * the loot table uses it as well, so loaded and generated items get their icons the same way.
 */
#include "items/item_json.h"

#include "game/locator.h"
#include "items/item_util.h"
#include "platform/log.h"
#include "platform/template.h"

namespace items {
namespace {

using nlohmann::json;
using platform::ReadField;

// Reads the enum through its number, starting from the current value, so a key that cannot be read
// leaves the default. The number is not checked against the enum's named values.
template <class Enum>
void ReadEnum(const json& fields, const char* key, Enum& out) {
  auto value = static_cast<std::int32_t>(out);
  ReadField(fields, key, value);
  out = static_cast<Enum>(value);
}

ItemRef ReadItem(const json& fields) {
  auto item = std::make_shared<UIItemInfo>();
  ReadField(fields, "ID", item->ID);
  ReadField(fields, "Name", item->Name);
  ReadField(fields, "Description", item->Description);
  ReadEnum(fields, "Quality", item->Quality);
  ReadEnum(fields, "EquipType", item->EquipType);
  ReadField(fields, "ItemType", item->ItemType);
  ReadField(fields, "Type", item->Type);
  ReadField(fields, "Subtype", item->Subtype);
  ReadField(fields, "Damage", item->Damage);
  ReadField(fields, "AttackSpeed", item->AttackSpeed);
  ReadField(fields, "Block", item->Block);
  ReadField(fields, "Armor", item->Armor);
  ReadField(fields, "MagicResistance", item->MagicResistance);
  ReadField(fields, "Stamina", item->Stamina);
  ReadField(fields, "Strength", item->Strength);
  ReadField(fields, "Intelligence", item->Intelligence);
  ReadField(fields, "Agility", item->Agility);
  ReadField(fields, "CritChance", item->CritChance);
  ReadField(fields, "CritDamage", item->CritDamage);
  ReadField(fields, "LifeSteal", item->LifeSteal);
  ReadField(fields, "Thorns", item->Thorns);
  ReadField(fields, "Durability", item->Durability);
  ReadField(fields, "RequiredLevel", item->RequiredLevel);
  ReadField(fields, "Position", item->Position);
  ReadField(fields, "SellValue", item->SellValue);
  ReadField(fields, "EquipSprite", item->EquipSprite);
  // Needs EquipSprite and EquipType, so it must follow the reads of both.
  item->Icon = IconFor(*item);
  return item;
}

}  // namespace

std::vector<ItemRef> ReadItems(const json& document) {
  std::vector<ItemRef> items;
  if (!document.is_object()) {
    platform::Log::Write("An item document is not an object, so it holds no items.");
    return items;
  }
  auto list = document.find("items");
  // A document without the list is simply empty and is not logged, unlike a list of the wrong
  // type.
  if (list == document.end()) return items;
  if (!list->is_array()) {
    platform::Log::Write("The items of an item document are not a list, so none are read.");
    return items;
  }
  for (const json& entry : *list) {
    if (entry.is_object()) {
      items.push_back(ReadItem(entry));
    } else {
      platform::Log::Write("An item entry is not an object and is left out: " + entry.dump());
    }
  }
  return items;
}

platform::IconRef IconFor(const UIItemInfo& item) {
  platform::IconCollection* icons = game::Locator::GetIconCollection();
  // Goes through the type's name: "Chest", for example, asks for an "Armor" icon.
  const std::string type = ItemUtil::GetIconTypeByItemType(EquipmentTypeName(item.EquipType));
  return icons->GetIcon(item.EquipSprite, type);
}

}  // namespace items
