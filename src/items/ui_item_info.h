#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sprites/icon_collection.h"
#include "platform/widgets/slot_record.h"

namespace combat {
class CharacterData;
}

namespace items {

// Rarity of an item; also the number of extra stat rolls it gets.
enum class UIItemQuality : std::int32_t {
  Poor = 0,
  Common = 1,
  Uncommon = 2,
  Rare = 3,
  Epic = 4,
  Legendary = 5
};

// The equipment slot an item fits.
enum class UIEquipmentType : std::int32_t {
  None = 0,
  Weapon_MainHand = 1,
  Weapon_OffHand = 2,
  Head = 3,
  Chest = 4,
  Back = 5,
  Gloves = 6,
  Boots = 7,
  Finger = 8
};

// The value's name ("Weapon_MainHand", …); "None" for values outside the table.
std::string EquipmentTypeName(UIEquipmentType type);

// Item stat ids, used by the stat generator and the tooltips.
struct ItemStat {
  static constexpr int DAMAGE = 0;
  static constexpr int ATTACK_SPEED = 1;
  static constexpr int ARMOR = 2;
  static constexpr int BLOCK = 3;
  static constexpr int STAMINA = 4;
  static constexpr int STRENGTH = 5;
  static constexpr int INTELLIGENCE = 6;
  static constexpr int AGILITY = 7;
  static constexpr int CRIT_DAMAGE = 8;
  static constexpr int CRIT_CHANCE = 9;
  static constexpr int LIFE_STEAL = 10;
  static constexpr int THORNS = 11;
  static constexpr int MAGIC_RESISTANCE = 12;
  // No item field: a weapon's damage per second, for display.
  static constexpr int DPS = 13;
};

// One piece of equipment the hero owns. Records are shared by reference between the
// item table, the slots that show them, the tooltips and the save writer, so a change
// to a field is seen everywhere at once. Fields in save-file order.
//
// Position: -1 worn (any negative value counts as worn, except where the worn item of a
// type is looked up), 1 … number of bag slots a bag slot, 0 not placed yet.
class UIItemInfo : public platform::SlotRecord {
 public:
  std::int32_t ID = 0;
  // The sprite-library entry that gives the item its look; shown through GetDisplayName.
  std::string Name;
  // Looked up from the icon collection on creation and on load; meaningless across runs.
  platform::IconRef Icon;
  std::string Description;
  UIItemQuality Quality = UIItemQuality::Poor;
  UIEquipmentType EquipType = UIEquipmentType::None;
  // The generator's type 1 … 8, numbered like UIEquipmentType; 1 counts as a weapon.
  std::int32_t ItemType = 0;
  std::string Type;
  std::string Subtype;
  std::int32_t Damage = 0;
  // Seconds between auto-attacks granted by a weapon; replaces the character's when > 0.
  float AttackSpeed = 0;
  std::int32_t Block = 0;
  std::int32_t Armor = 0;
  std::int32_t MagicResistance = 0;
  std::int32_t Stamina = 0;
  std::int32_t Strength = 0;
  std::int32_t Intelligence = 0;
  std::int32_t Agility = 0;
  // Shown in comparisons, never applied to the character.
  std::int32_t CritChance = 0;
  std::int32_t CritDamage = 0;
  std::int32_t LifeSteal = 0;
  std::int32_t Thorns = 0;
  std::int32_t Durability = 0;
  std::int32_t RequiredLevel = 0;
  std::int32_t Position = 0;
  // Copper units paid when the item is sold.
  float SellValue = 0;
  std::string EquipSprite;

  static constexpr std::int32_t kWorn = -1;

  // Only the main hand holds a weapon; a shield is not one.
  bool IsWeapon() const { return EquipType == UIEquipmentType::Weapon_MainHand; }
  // Name without "[Paint]", "[FullHair]", digits, "-" and spaces, in proper case:
  // "FamilySword" reads "Family sword".
  std::string GetDisplayName() const;
  // Folds a worn record into the character's derived stats; a record that is not worn
  // changes nothing.
  void Stats(combat::CharacterData& characterData) const;

  int SlotEquipType() const override { return static_cast<int>(EquipType); }
};

using ItemRef = std::shared_ptr<UIItemInfo>;

}  // namespace items
