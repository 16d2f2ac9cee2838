/*
 * Turns item data into display text and picks character parts for equipment. Prices are split into
 * gold, silver and copper by the three cost methods, which GetDisplayPrice joins. The sprite
 * methods each pass a fixed list of part names to PartsNamed.
 */
#include "items/equipment_util.h"

#include <cmath>

namespace items {

using platform::PartsNamed;

// One gold is 1000 and one silver 100, so ten silver make a gold. A price of 2345.7 gives 2 gold
// here.
int EquipmentUtil::GetEquipmentGoldCost(float price) {
  return static_cast<int>(std::floor(price / 1000.0f));
}

// Takes the gold off first: 2345.7 leaves 345.7, which gives 3 silver.
int EquipmentUtil::GetEquipmentSilverCost(float price) {
  const auto gold = static_cast<float>(GetEquipmentGoldCost(price));
  return static_cast<int>(std::floor((price - 1000.0f * gold) / 100.0f));
}

// Takes gold and silver off and drops the fraction: 2345.7 leaves 45.7, shown as 45.
int EquipmentUtil::GetEquipmentCopparCost(float price) {
  const auto gold = static_cast<float>(GetEquipmentGoldCost(price));
  const auto silver = static_cast<float>(GetEquipmentSilverCost(price));
  return static_cast<int>(std::floor(price - 1000.0f * gold - 100.0f * silver));
}

// Leading units that would be zero are left out, later ones are kept: 2345.7 reads "2g, 3s, 45c",
// 1005 reads "1g, 0s, 5c" and 57 reads "57c".
std::string EquipmentUtil::GetDisplayPrice(float price) {
  const std::string c = std::to_string(GetEquipmentCopparCost(price)) + "c";
  if (price >= 1000) {
    return std::to_string(GetEquipmentGoldCost(price)) + "g, " +
           std::to_string(GetEquipmentSilverCost(price)) + "s, " + c;
  }
  if (price >= 100) return std::to_string(GetEquipmentSilverCost(price)) + "s, " + c;
  return c;
}

std::string EquipmentUtil::GetEquipmentDisplayPrice(const UIItemInfo& item) {
  return GetDisplayPrice(item.SellValue);
}

std::string EquipmentUtil::getDescriptiveItemType(UIEquipmentType itemType) {
  switch (itemType) {
    case UIEquipmentType::Weapon_MainHand:
      return "Weapon";
    case UIEquipmentType::Weapon_OffHand:
      return "Shield";
    case UIEquipmentType::Head:
      return "Helmet";
    case UIEquipmentType::Chest:
      return "Armor";
    case UIEquipmentType::Back:
      return "Cape";
    case UIEquipmentType::Gloves:
      return "Gloves";
    case UIEquipmentType::Boots:
      return "Boots";
    // These types have no text and share the empty result below. Listing them instead of using a
    // default lets a compiler warn when a new type is not handled.
    case UIEquipmentType::None:
    case UIEquipmentType::Finger:
      break;
  }
  return "";
}

std::string EquipmentUtil::getDescriptiveQuality(UIItemQuality quality) {
  switch (quality) {
    case UIItemQuality::Poor:
      return "Poor";
    case UIItemQuality::Common:
      return "Common";
    case UIItemQuality::Uncommon:
      return "Uncommon";
    case UIItemQuality::Rare:
      return "Rare";
    case UIItemQuality::Epic:
      return "Epic";
    case UIItemQuality::Legendary:
      return "Legendary";
  }
  return "";
}

EquipmentUtil::Parts EquipmentUtil::GetPantSprites(const Parts& sprites) {
  return PartsNamed(sprites, {"Leg", "Pelvis"});
}

// The names of GetPantSprites plus the one of GetBootSprites, so this set overlaps both; a sprite
// set through one method can be replaced through another.
EquipmentUtil::Parts EquipmentUtil::GetLowerArmorprites(const Parts& sprites) {
  return PartsNamed(sprites, {"Leg", "Pelvis", "Shin"});
}

EquipmentUtil::Parts EquipmentUtil::GetBootSprites(const Parts& sprites) {
  return PartsNamed(sprites, {"Shin"});
}

EquipmentUtil::Parts EquipmentUtil::GetArmorSprites(const Parts& sprites) {
  return PartsNamed(sprites, {"Torso"});
}

EquipmentUtil::Parts EquipmentUtil::GetShoulderSprites(const Parts& sprites) {
  return PartsNamed(sprites, {"ArmL", "ArmR"});
}

EquipmentUtil::Parts EquipmentUtil::GetGlovesSprites(const Parts& sprites) {
  return PartsNamed(sprites, {"HandL", "HandR", "SleeveR", "Finger"});
}

EquipmentUtil::Parts EquipmentUtil::GetBracersSprites(const Parts& sprites) {
  return PartsNamed(sprites, {"ForearmL", "ForearmR"});
}

}  // namespace items
