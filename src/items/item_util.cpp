/*
 * Supplies the draws, name tables and formulas that item generation rests on, and keeps no state
 * of its own. A new item's number gives its equipment type, then quality and look are drawn; the
 * quality scales the bounds from GetMin and GetMax, between which the caller draws a stat or
 * price.
 */
#include "items/item_util.h"

#include "game/calculation_util.h"
#include "platform/sprites/sprite_library.h"

namespace items {

using platform::SpriteLibrary;

UIEquipmentType ItemUtil::ConvertToEquipType(const UIItemInfo& item) {
  // Checked before the cast, so that 0 or 9 becomes None and not an enum value without a name.
  if (item.ItemType < 1 || item.ItemType > 8) return UIEquipmentType::None;
  return static_cast<UIEquipmentType>(item.ItemType);
}

std::string ItemUtil::GenerateEquipSprite(const UIItemInfo& item) {
  const char* group = nullptr;
  switch (item.ItemType) {
    case 1:
      group = SpriteLibrary::kMeleeWeapon1H;
      break;
    case 2:
      group = SpriteLibrary::kShield;
      break;
    case 3:
      group = SpriteLibrary::kHelmet;
      break;
    case 4:
    case 6:
    case 7:
      group = SpriteLibrary::kArmor;
      break;
    case 5:
      group = SpriteLibrary::kCape;
      break;
    default:
      return "";
  }
  const auto& entries = SpriteLibrary::Shared().Group(group);
  if (entries.empty()) return "";
  // The upper bound is exclusive: three entries give an index of 0, 1 or 2.
  const int index = game::CalculationUtil::GetRandomInt(0, static_cast<int>(entries.size()));
  return entries[static_cast<std::size_t>(index)].name;
}

std::string ItemUtil::GetIconTypeByItemType(const std::string& equipType) {
  if (equipType == "Weapon_MainHand") return "Weapon";
  if (equipType == "Weapon_OffHand") return "Shield";
  if (equipType == "Head") return "Helmet";
  if (equipType == "Chest") return "Armor";
  if (equipType == "Back") return "Cape";
  if (equipType == "Gloves") return "Gloves";
  if (equipType == "Boots") return "Boots";
  if (equipType == "Finger") return "Ring";
  return "";
}

UIItemQuality ItemUtil::GenerateQuality() {
  const int r = game::CalculationUtil::GetRandomInt(0, 100);
  // Tested from the top down, so each line needs only its lower bound: 92 fails the first test and
  // is Epic.
  if (r >= 95) return UIItemQuality::Legendary;
  if (r >= 90) return UIItemQuality::Epic;
  if (r >= 80) return UIItemQuality::Rare;
  if (r >= 65) return UIItemQuality::Uncommon;
  if (r >= 40) return UIItemQuality::Common;
  return UIItemQuality::Poor;
}

float ItemUtil::GetQualityMultiplier(UIItemQuality itemQuality) {
  switch (itemQuality) {
    case UIItemQuality::Common:
      return 1.1f;
    case UIItemQuality::Uncommon:
      return 1.2f;
    case UIItemQuality::Rare:
      return 1.3f;
    case UIItemQuality::Epic:
      return 1.4f;
    case UIItemQuality::Legendary:
      return 1.5f;
    case UIItemQuality::Poor:
      break;
  }
  return 1.0f;
}

int ItemUtil::GetMin(float baseValue, int level, float multiplier, UIItemQuality itemQuality) {
  // Base 10, level 5 and multiplier 2 give 30, and a Legendary item gets 45.
  const float v = (static_cast<float>(level) + baseValue) * multiplier;
  return static_cast<int>(v * GetQualityMultiplier(itemQuality));
}

int ItemUtil::GetMax(float baseValue, int level, float multiplier, float minMaxDifference,
                     UIItemQuality itemQuality) {
  const float v = (static_cast<float>(level) + baseValue) * multiplier;
  // Truncated once, at the end: the same 30 with a difference of 1.5 and Legendary quality is
  // 67.5, so 67.
  return static_cast<int>(v * minMaxDifference * GetQualityMultiplier(itemQuality));
}

}  // namespace items
