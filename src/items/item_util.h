#pragma once

#include <string>

#include "items/ui_item_info.h"

namespace items {

// Helpers of item generation: slot types, looks, icon types, quality and stat bounds.
class ItemUtil {
 public:
  // ItemType 1 … 8 gives the equipment type of the same number; anything else None.
  static UIEquipmentType ConvertToEquipType(const UIItemInfo& item);
  // A random entry name of the sprite-library group of the item's type (1 one-handed
  // weapons, 2 shields, 3 helmets, 4, 6 and 7 armour sets, 5 capes); empty for other
  // types and for an empty group.
  static std::string GenerateEquipSprite(const UIItemInfo& item);
  // "Weapon_MainHand" → "Weapon", "Weapon_OffHand" → "Shield", "Head" → "Helmet",
  // "Chest" → "Armor", "Back" → "Cape", "Gloves", "Boots", "Finger" → "Ring"; empty for
  // any other text.
  static std::string GetIconTypeByItemType(const std::string& equipType);
  // Of a draw over 0 … 99: 0-39 Poor, 40-64 Common, 65-79 Uncommon, 80-89 Rare,
  // 90-94 Epic, 95-99 Legendary.
  static UIItemQuality GenerateQuality();
  // 1.0, 1.1, … 1.5 from Poor to Legendary; 1.0 for any other value.
  static float GetQualityMultiplier(UIItemQuality itemQuality);
  // (level + base) × multiplier × quality multiplier, truncated toward zero.
  static int GetMin(float baseValue, int level, float multiplier, UIItemQuality itemQuality);
  // (level + base) × multiplier × minMaxDifference × quality multiplier, truncated.
  static int GetMax(float baseValue, int level, float multiplier, float minMaxDifference,
                    UIItemQuality itemQuality);
};

}  // namespace items
