#pragma once

#include <string>

#include "items/ui_item_info.h"

namespace combat {
class CharacterData;
}
namespace spells {
class SpellLogic;
}

namespace items {

// The loot of a dead enemy and the making of random items. Everything scales with the
// hero's character level L, never with the enemy.
//
// Random ranges: "a draw over [a, b)" is the engine's integer range draw with a first
// and b second. When a > b (attack speed, crit damage and life steal rolls, whose
// upper-bound factor is below 1) the same rule holds mirrored: the first bound can come
// out and the second cannot, so a draw over (199, 159) gives 160 … 199. One rule for
// every roll (platform::Random::Range).
class LootTable {
 public:
  static constexpr float ItemMinMaxDifference = 1.5f;
  static constexpr float AttackSpeedItemMinMaxDifference = 0.8f;
  static constexpr float CritDamageMinMaxDifference = 0.8f;
  static constexpr float PercentageMinMaxDifference = 0.3f;
  static constexpr float GenericBase = 1.0f;
  static constexpr float GenericMultiplier = 1.1f;
  static constexpr float DamageBase = 5.0f;
  static constexpr float DamageMultiplier = 1.0f;
  static constexpr float ArmorBase = 1.0f;
  static constexpr float ArmorMultiplier = 1.1f;
  static constexpr float AttackSpeedBase = 250.0f;
  static constexpr float AttackSpeedMultiplier = 0.8f;
  static constexpr float CritDamageBase = 0.01f;
  static constexpr float CritDamageMultiplier = 0.01f;
  static constexpr float PercentageBase = 0.2f;
  static constexpr float PercentageMultiplier = 0.2f;
  static constexpr float ThornsBase = 0.2f;
  static constexpr float ThornsMultiplier = 0.1f;
  static constexpr float BlockBase = 0.03f;
  static constexpr float BlockMultiplier = 0.01f;
  static constexpr int BlockMaxRoof = 50;
  // A potion charge drops only while the hero holds fewer than this many.
  static constexpr float kMostPotions = 10;
  static constexpr float SellValueBase = 1.0f;
  static constexpr float SellValueMultiplier = 2.0f;
  static constexpr float SellValueMinMaxDifference = 1.2f;

  // The loot lines of the current roll.
  static std::string loot;

  // The roll of one dead enemy (the argument is not used): a potion charge, then an
  // item, or a spell only when no item dropped; the HUD shows "You looted" and the lines.
  static void GenerateLoot(const combat::CharacterData* enemyData);
  // An item with chance (U − 80) / U, U = max(130 − L, 100): into the bag (sold when
  // it is full) and announced. Whether one dropped.
  static bool ItemDropped();
  // A new spell with a chance of 1 in 5, onto the first free bar slot; the first spell
  // ever opens the spell tutorial and pauses the game. Whether one dropped.
  static bool SpellDropped();
  // A random item of type 1 … 7 (never a ring).
  static ItemRef GenerateNewItem();
  static ItemRef GenerateNewItemOfType(int itemType);
  // A new item of the type; `name` (when not empty) is its look and name, otherwise a
  // random look. Draws, in order: quality, look, price, stats.
  static ItemRef GenerateNewItemOfTypeAndName(int itemType, const std::string& name);
  static std::string GenerateItemName(const std::string& name, const UIItemInfo& item);
  static UIItemInfo& GenerateStats(UIItemInfo& item);
  static int GenerateStat(int level, const UIItemInfo& item, int statType);
  // Copper units, a whole number.
  static float GenerateSellValue(const UIItemInfo& item);

  // The hero's character level; 1 (logged) without a hero.
  static int HeroLevel();

 private:
  // One more potion charge (up to 10) on 30 % of kills, when the spell book has "Potion".
  static void PotionDropped(spells::SpellLogic* spellLogic);
};

}  // namespace items
