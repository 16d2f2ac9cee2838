#pragma once

#include <string>
#include <vector>

#include "items/ui_item_info.h"
#include "platform/sprites/sprite_picture.h"

namespace items {

// Money text, the words for slot types and qualities, and the part filters of armour
// sets. Money is one real in copper units: 1 silver is 100 copper, 1 gold 1000 copper.
class EquipmentUtil {
 public:
  static int GetEquipmentGoldCost(float price);
  static int GetEquipmentSilverCost(float price);
  static int GetEquipmentCopparCost(float price);
  // "4c", "2s, 50c", "1g, 0s, 5c": the silver is shown from 1000 copper on, even at 0.
  static std::string GetDisplayPrice(float price);
  static std::string GetEquipmentDisplayPrice(const UIItemInfo& item);

  // "Weapon", "Shield", "Helmet", "Armor", "Cape", "Gloves", "Boots"; empty otherwise
  // (a ring names no slot type).
  static std::string getDescriptiveItemType(UIEquipmentType itemType);
  // "Poor" … "Legendary"; empty for other values.
  static std::string getDescriptiveQuality(UIItemQuality quality);

  // The part pictures with the named body parts, in the order of the input.
  using Parts = std::vector<platform::Picture>;
  static Parts GetPantSprites(const Parts& sprites);
  static Parts GetLowerArmorprites(const Parts& sprites);
  static Parts GetBootSprites(const Parts& sprites);
  static Parts GetArmorSprites(const Parts& sprites);
  static Parts GetShoulderSprites(const Parts& sprites);
  static Parts GetGlovesSprites(const Parts& sprites);
  static Parts GetBracersSprites(const Parts& sprites);
};

}  // namespace items
