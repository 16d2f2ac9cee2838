/*
 * Pulls loaded numbers into allowed ranges, in place, and logs what it changes. Each KeepInRange
 * overload and KeepHeroInRange names the owner once and passes the fields to Bound, which clamps,
 * logs and stores; BoundEnum does the same through the enumeration's integer. The spell slot is
 * handled by hand because its fallback is not the nearest bound. The two counters kept in the
 * preferences are read, bounded and written back just when they changed.
 */
#include "persistence/load_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "combat/character_data.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/loot_table.h"
#include "lives/life_logic.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "spells/custom_invoker.h"
#include "spells/spell_logic.h"

namespace persistence {
namespace {

// As an upper bound this still turns infinity into a finite number.
constexpr float kMostReal = std::numeric_limits<float>::max();
constexpr std::int32_t kMostInt = std::numeric_limits<std::int32_t>::max();

// The generator draws attack speeds in hundredths of a second between two bounds that
// shrink as the level grows; no draw is slower than the larger bound at the best quality
// (the Legendary multiplier 1.5) and a level of 0.
constexpr float kFastestAttack = 0.01f;
// The division by 100 turns the generator's hundredths into seconds, the unit of the stored speed.
constexpr float kSlowestAttack =
    items::LootTable::AttackSpeedBase * items::LootTable::AttackSpeedMultiplier * 1.5f / 100;

// One stream serves integers and reals; reals are shortened to six significant digits, which is
// enough for the log.
template <class T>
std::string Text(T value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Sets `value` into low … high (NaN to low), logging the change.
template <class T>
void Bound(T& value, T low, T high, std::string_view field, const std::string& owner) {
  // NaN is replaced before the clamp, because its comparisons are all false and the clamp would
  // let it through. With bounds 0 and 10, -5 becomes 0 and is logged, while 7 returns early,
  // unlogged and unwritten.
  T sound = value;
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(value)) sound = low;
  }
  sound = std::clamp(sound, low, high);
  if (!std::isnan(static_cast<double>(value)) && sound == value) return;
  platform::Log::Write("The saved " + std::string(field) + " of " + owner + " was " + Text(value) +
                       ", which play cannot reach; it is now " + Text(sound) + ".");
  value = sound;
}

// Suits enumerations without gaps between low and high, since a number inside the bounds is kept
// as it is. A Quality above Legendary becomes Legendary.
template <class Enum>
void BoundEnum(Enum& value, Enum low, Enum high, std::string_view field, const std::string& owner) {
  auto number = static_cast<std::int32_t>(value);
  Bound(number, static_cast<std::int32_t>(low), static_cast<std::int32_t>(high), field, owner);
  value = static_cast<Enum>(number);
}

}  // namespace

void KeepInRange(items::UIItemInfo& item) {
  using items::UIEquipmentType;
  using items::UIItemQuality;
  const std::string owner = "the item \"" + item.Name + "\" (id " + std::to_string(item.ID) + ")";
  BoundEnum(item.Quality, UIItemQuality::Poor, UIItemQuality::Legendary, "Quality", owner);
  BoundEnum(item.EquipType, UIEquipmentType::None, UIEquipmentType::Finger, "EquipType", owner);
  // The list pairs log names with pointers into the item, so the loop changes the item itself.
  for (auto [field, value] : {std::pair{"Damage", &item.Damage},
                              {"Armor", &item.Armor},
                              {"MagicResistance", &item.MagicResistance},
                              {"Stamina", &item.Stamina},
                              {"Strength", &item.Strength},
                              {"Intelligence", &item.Intelligence},
                              {"Agility", &item.Agility},
                              {"CritChance", &item.CritChance},
                              {"CritDamage", &item.CritDamage},
                              {"LifeSteal", &item.LifeSteal},
                              {"Thorns", &item.Thorns},
                              {"Durability", &item.Durability},
                              {"RequiredLevel", &item.RequiredLevel}}) {
    Bound(*value, 0, kMostInt, field, owner);
  }
  Bound(item.Block, 0, items::LootTable::BlockMaxRoof, "Block", owner);
  // No attack speed of its own (0, or below 0 from levels past the generator's base)
  // leaves the character's; that is play too.
  if (std::isnan(item.AttackSpeed) || item.AttackSpeed > 0) {
    // NaN is not greater than 0, so it needs its own test to get here, where it becomes 0.01;
    // infinity becomes the slowest speed.
    Bound(item.AttackSpeed, kFastestAttack, kSlowestAttack, "AttackSpeed", owner);
  }
  Bound(item.Position, items::UIItemInfo::kWorn, kMostInt, "Position", owner);
  Bound(item.SellValue, 0.0f, kMostReal, "SellValue", owner);
}

void KeepInRange(spells::UISpellInfo& spell) {
  const std::string owner = "the spell \"" + spell.Name + "\"";
  // The top is one below the largest integer, 2147483646, so one more rank-up cannot overflow.
  Bound(spell.Rank, 1, kMostInt - 1, "Rank", owner);
  // Bound would move slot 0 to slot 1, where another spell may sit; an impossible slot takes the
  // spell off the bar instead.
  if (spell.SlotPosition != -1 &&
      (spell.SlotPosition < 1 || spell.SlotPosition > spells::SpellLogic::TOTAL_SPELLS)) {
    platform::Log::Write("The saved SlotPosition of " + owner + " was " +
                         std::to_string(spell.SlotPosition) +
                         ", which play cannot reach; it is now -1.");
    spell.SlotPosition = -1;
  }
  // A potion's Value is its stock, so it gets the drop limit, where other spells may go up to the
  // largest float.
  const bool potion = spell.Name == spells::CustomInvoker::POTION;
  Bound(spell.Value, 0.0f, potion ? items::LootTable::kMostPotions : kMostReal, "Value", owner);
  for (auto [field, value] : {std::pair{"Cooldown", &spell.Cooldown},
                              {"CastTime", &spell.CastTime},
                              {"PowerCost", &spell.PowerCost},
                              {"Duration", &spell.Duration},
                              {"StatMulti", &spell.StatMulti}}) {
    Bound(*value, 0.0f, kMostReal, field, owner);
  }
}

void KeepHeroInRange(combat::CharacterData& hero) {
  const std::string owner = "the hero (" + hero.GetSaveSlot() + ")";
  // As with a spell's rank, the top leaves room for one more level.
  Bound(hero.level, 1, kMostInt - 1, "level", owner);
  Bound(hero.xp, 0.0f, kMostReal, "xp", owner);
  Bound(hero.gold, 0.0f, kMostReal, "gold", owner);
  Bound(hero.lives, 0, lives::LifeLogic::kMaxLives, "lives", owner);
  int highest = platform::Preferences::GetInt(game::Game::HIGHEST_LEVEL, 0);
  const int stored = highest;
  Bound(highest, 0, kMostInt - 1, game::Game::HIGHEST_LEVEL, "the game");
  // Bound changed just the local copy, so the preference has to be set here.
  if (highest != stored) platform::Preferences::SetInt(game::Game::HIGHEST_LEVEL, highest);
}

void KeepItemIdsAhead(const std::vector<items::ItemRef>& items) {
  // Starting at 0 keeps the lower bound from being negative when the table is empty.
  std::int32_t highestId = 0;
  for (const items::ItemRef& item : items) highestId = std::max(highestId, item->ID);
  int counter = platform::Preferences::GetInt(items::Inventory::ITEM_ID_INC, 0);
  const int stored = counter;
  // With a highest id of 12, a counter of 9 becomes 12, while a counter of 40 stays.
  Bound(counter, highestId, kMostInt - 1, items::Inventory::ITEM_ID_INC, "the game");
  if (counter != stored) platform::Preferences::SetInt(items::Inventory::ITEM_ID_INC, counter);
}

}  // namespace persistence
