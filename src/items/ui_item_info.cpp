/*
 * Turns a record into the name the player reads and the bonuses the character gains.
 * GetDisplayName strips the sprite entry's markers from a copy, so Name itself stays usable as a
 * key. Stats adds a worn record's numbers onto whatever the character already has.
 */
#include "items/ui_item_info.h"

#include <algorithm>
#include <cctype>

#include "combat/character_data.h"
#include "game/device_util.h"

namespace items {
namespace {

// The search resumes where the text was cut, so a match that slides into that place is found too.
// The part must not be empty, or the loop would never end.
void RemoveAll(std::string& text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
}

}  // namespace

std::string EquipmentTypeName(UIEquipmentType type) {
  switch (type) {
    case UIEquipmentType::Weapon_MainHand:
      return "Weapon_MainHand";
    case UIEquipmentType::Weapon_OffHand:
      return "Weapon_OffHand";
    case UIEquipmentType::Head:
      return "Head";
    case UIEquipmentType::Chest:
      return "Chest";
    case UIEquipmentType::Back:
      return "Back";
    case UIEquipmentType::Gloves:
      return "Gloves";
    case UIEquipmentType::Boots:
      return "Boots";
    case UIEquipmentType::Finger:
      return "Finger";
    case UIEquipmentType::None:
      break;
  }
  return "None";
}

std::string UIItemInfo::GetDisplayName() const {
  std::string name = Name;
  RemoveAll(name, "[Paint]");
  RemoveAll(name, "[FullHair]");
  std::erase_if(name, [](char c) {
    // The cast is needed because isdigit is undefined for negative char values.
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-' || c == ' ';
  });
  return game::DeviceUtil::ToProperCase(name).value_or("");
}

void UIItemInfo::Stats(combat::CharacterData& c) const {
  if (Position >= 0) return;
  // Speed replaces the character's value, so an item without one leaves it alone; the lines below
  // add up, so folding the same record in twice counts it twice.
  if (AttackSpeed > 0) c.attack_speed = AttackSpeed;
  c.stamina += static_cast<float>(Stamina);
  c.armor += static_cast<float>(Armor);
  c.magicResistance += static_cast<float>(MagicResistance);
  c.intelligence += static_cast<float>(Intelligence);
  c.strength += static_cast<float>(Strength);
  c.agility += static_cast<float>(Agility);
  c.blockChance += static_cast<float>(Block);
  c.extraDamage += static_cast<float>(Damage);
  c.critDamageMultiplier += static_cast<float>(CritDamage);
  c.lifeSteal += static_cast<float>(LifeSteal);
  c.thorns += static_cast<float>(Thorns);
}

}  // namespace items
