/*
 * Decides what a kill yields and builds the items. GenerateLoot tries a potion, then an item, and
 * a spell only when no item dropped; each drop adds its line to the shared loot text, saves the
 * hero and plays a sound, and the text is shown at the end if it is not empty. Items are built in
 * a fixed order, type and quality first, since price, stats and icon depend on them. Stats and
 * prices are drawn between bounds that follow from the hero's level and the quality.
 */
#include "items/loot_table.h"

#include "audio/interface_audio.h"
#include "combat/character_data.h"
#include "game/calculation_util.h"
#include "game/game.h"
#include "game/graphic_util.h"
#include "game/locator.h"
#include "items/equipment_util.h"
#include "items/inventory.h"
#include "items/item_json.h"
#include "items/item_util.h"
#include "items/ui_item_quality_color.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "spells/spell_generator.h"
#include "spells/spell_logic.h"
#include "ui/ui_handler.h"

namespace items {
namespace {

using game::CalculationUtil;

// A potion charge comes with draws from here up (30 % of kills), up to kMostPotions.
constexpr int kPotionDraw = 70;
// Below these draws no item (of 0 … U − 1) or spell (of 0 … 99) drops.
constexpr int kNoItemBelow = 80;
// Leaves 20 of 100 draws for a spell, and the draw is made only when no item dropped.
constexpr int kNoSpellBelow = 80;

void SaveHero() {
  if (combat::CharacterData* hero = game::Locator::GetPlayerCharacterData()) hero->Save(true);
}

// What one stat is drawn with: base and multiplier shape both bounds, while factor stretches only
// the upper one.
struct StatRule {
  float base;
  float multiplier;
  float factor;
};

StatRule RuleFor(int statType) {
  using L = LootTable;
  switch (statType) {
    case ItemStat::DAMAGE:
      return {L::DamageBase, L::DamageMultiplier, L::ItemMinMaxDifference};
    case ItemStat::ATTACK_SPEED:
      return {L::AttackSpeedBase, L::AttackSpeedMultiplier, L::AttackSpeedItemMinMaxDifference};
    case ItemStat::ARMOR:
      return {L::ArmorBase, L::ArmorMultiplier, L::ItemMinMaxDifference};
    case ItemStat::BLOCK:
      return {L::BlockBase, L::BlockMultiplier, L::ItemMinMaxDifference};
    case ItemStat::CRIT_DAMAGE:
      return {L::CritDamageBase, L::CritDamageMultiplier, L::CritDamageMinMaxDifference};
    case ItemStat::LIFE_STEAL:
      return {L::PercentageBase, L::PercentageMultiplier, L::PercentageMinMaxDifference};
    case ItemStat::THORNS:
      return {L::ThornsBase, L::ThornsMultiplier, L::ItemMinMaxDifference};
    // Stamina, strength, intelligence, agility and magic resistance share the generic rule.
    default:
      return {L::GenericBase, L::GenericMultiplier, L::ItemMinMaxDifference};
  }
}

// The field an extra stat roll k (3 … 12) sets; null for 9, whose roll is used up.
std::int32_t* ExtraStatField(UIItemInfo& item, int k) {
  switch (k) {
    case ItemStat::BLOCK:
      return &item.Block;
    case ItemStat::STAMINA:
      return &item.Stamina;
    case ItemStat::STRENGTH:
      return &item.Strength;
    case ItemStat::INTELLIGENCE:
      return &item.Intelligence;
    case ItemStat::AGILITY:
      return &item.Agility;
    case ItemStat::CRIT_DAMAGE:
      return &item.CritDamage;
    case ItemStat::LIFE_STEAL:
      return &item.LifeSteal;
    case ItemStat::THORNS:
      return &item.Thorns;
    case ItemStat::MAGIC_RESISTANCE:
      return &item.MagicResistance;
    default:
      return nullptr;
  }
}

}  // namespace

// One text for the whole program; it holds the drops of the latest GenerateLoot call.
std::string LootTable::loot;

int LootTable::HeroLevel() {
  if (combat::CharacterData* hero = game::Locator::GetPlayerCharacterData()) return hero->level;
  platform::Log::Write("There is no hero to scale loot by, so level 1 is used.");
  return 1;
}

void LootTable::GenerateLoot(const combat::CharacterData*) {
  loot.clear();
  spells::SpellLogic* spellLogic = game::Locator::GetSpellLogic();
  // Must run first: it assigns the text instead of adding to it, and would wipe out an item's or
  // spell's line.
  PotionDropped(spellLogic);
  if (!ItemDropped()) SpellDropped();
  // Runs after the potion count may have changed, and also when nothing dropped.
  if (spellLogic != nullptr) spellLogic->UpdateSlotsInfo();
  if (!loot.empty()) {
    if (ui::UIHandler* hud = game::Locator::GetUIHandler()) hud->SetLootText("You looted" + loot);
  }
}

bool LootTable::ItemDropped() {
  const int level = HeroLevel();
  // Low levels find more: level 1 draws from 129 numbers, of which 49 drop an item (about 38 %),
  // level 10 from 120 with 40 (a third), and from level 30 on it stays at 20 of 100.
  const int u = 130 - level > 100 ? 130 - level : 100;
  if (CalculationUtil::GetRandomInt(0, u) < kNoItemBelow) return false;
  ItemRef item = GenerateNewItem();
  platform::Log::Write("Got item in loot : " + item->Name +
                       " of quality : " + EquipmentUtil::getDescriptiveQuality(item->Quality));
  loot += "\n <color=#" + UIItemQualityColor::GetHexColor(item->Quality) + ">" +
          item->GetDisplayName() + "</color>";
  if (Inventory* inventory = game::Locator::GetInventory()) {
    // With a full bag this sells the item at once; the loot text and the item window still show
    // it.
    inventory->AddItemToLoot(item);
  } else {
    platform::Log::Write("There is no inventory to put the looted " + item->Name + " into.");
  }
  // Follows AddItemToLoot, so the hero is saved after the item was stored or sold.
  SaveHero();
  audio::PlayInterfaceSound(
      audio::InterfaceAudio::LootOf(EquipmentUtil::getDescriptiveQuality(item->Quality)));
  if (ui::UIHandler* hud = game::Locator::GetUIHandler()) hud->ShowItem(item);
  return true;
}

void LootTable::PotionDropped(spells::SpellLogic* spellLogic) {
  if (CalculationUtil::GetRandomInt(0, 100) < kPotionDraw || spellLogic == nullptr) return;
  const std::shared_ptr<spells::UISpellInfo> potion = spellLogic->GetSpellByName("Potion");
  // At the limit the draw is lost without text, sound or save.
  if (potion == nullptr || potion->Value >= kMostPotions) return;
  // The potion's Value is its number of charges, changed in the spell record itself.
  potion->Value += 1;
  loot = "\nPotion";
  SaveHero();
  audio::PlayInterfaceSound(audio::InterfaceAudio::kLootPotion);
}

bool LootTable::SpellDropped() {
  if (CalculationUtil::GetRandomInt(0, 100) < kNoSpellBelow) return false;
  const std::shared_ptr<spells::UISpellInfo> spell = spells::SpellGenerator::GenerateNewSpell();
  if (spell == nullptr) return false;
  ui::UIHandler* hud = game::Locator::GetUIHandler();
  // While the preference is 0 the game is paused and the tutorial comes first, with the spell
  // handed over to be shown; otherwise the spell is shown directly. The preference is only read
  // here.
  if (platform::Preferences::GetInt(game::Game::TUTORIAL_SPELL, 0) != 0) {
    if (hud != nullptr) hud->ShowSpell(spell);
  } else {
    if (game::Game* game = game::Locator::GetGame()) game->PauseGame();
    if (hud != nullptr) {
      hud->ShowTutorialSpell();
      hud->SetSpellToShow(spell);
    }
  }
  // Added before the slots are assigned again below, so that the new spell can be among those
  // assigned.
  spells::SpellGenerator::AddSpellToDatabase(spell);
  platform::Log::Write("Got spell in loot : " + spell->Name);
  audio::PlayInterfaceSound(audio::InterfaceAudio::kLootSpell);
  if (spells::SpellLogic* spellLogic = game::Locator::GetSpellLogic()) {
    spellLogic->AssignAllSpellsToSlots();
    spellLogic->UpdateSlotsInfo();
  }
  const platform::Color color = hud != nullptr ? hud->spellColor : platform::Color{};
  loot += "\n " + game::GraphicUtil::ColorText(spell->Name, color);
  SaveHero();
  return true;
}

ItemRef LootTable::GenerateNewItem() {
  // The upper bound is exclusive, so types 1 to 7 come up; type 8 has no group of looks in
  // GenerateEquipSprite.
  return GenerateNewItemOfType(CalculationUtil::GetRandomInt(1, 8));
}

ItemRef LootTable::GenerateNewItemOfType(int itemType) {
  return GenerateNewItemOfTypeAndName(itemType, "");
}

// Returns a record without a bag position or id; AddItemToLoot gives it both. A given name fixes
// only the look and the name, while quality, price and stats are still random.
ItemRef LootTable::GenerateNewItemOfTypeAndName(int itemType, const std::string& name) {
  auto item = std::make_shared<UIItemInfo>();
  item->ItemType = itemType;
  item->EquipType = ItemUtil::ConvertToEquipType(*item);
  // Drawn before price and stats, which both scale with it.
  item->Quality = ItemUtil::GenerateQuality();
  const std::string look = GenerateItemName(name, *item);
  // One text serves as look and name, and IconFor below needs the look.
  item->EquipSprite = look;
  item->Name = look;
  item->SellValue = GenerateSellValue(*item);
  GenerateStats(*item);
  item->Icon = IconFor(*item);
  return item;
}

std::string LootTable::GenerateItemName(const std::string& name, const UIItemInfo& item) {
  return name.empty() ? ItemUtil::GenerateEquipSprite(item) : name;
}

UIItemInfo& LootTable::GenerateStats(UIItemInfo& item) {
  const int level = HeroLevel();
  if (item.IsWeapon()) {
    // Rolled as a whole number of hundredths: 160 becomes 1.6.
    item.AttackSpeed = static_cast<float>(GenerateStat(level, item, ItemStat::ATTACK_SPEED)) / 100;
    item.Damage = GenerateStat(level, item, ItemStat::DAMAGE);
  } else {
    item.Armor = GenerateStat(level, item, ItemStat::ARMOR);
  }
  // The quality's number is also the count of extra rolls, so renumbering the enum would change
  // how many stats items get.
  const int rolls = static_cast<int>(item.Quality);
  for (int i = 0; i < rolls; ++i) {
    // Draws 3 to 12. The same number can come up twice, and the later roll then replaces the
    // earlier one instead of adding to it.
    const int k = CalculationUtil::GetRandomInt(3, 13);
    if (std::int32_t* field = ExtraStatField(item, k)) *field = GenerateStat(level, item, k);
  }
  return item;
}

int LootTable::GenerateStat(int level, const UIItemInfo& item, int statType) {
  const StatRule rule = RuleFor(statType);
  // Attack speed takes the level negated: level 10 lowers its base by 10, where it raises the base
  // of other stats by 10.
  const int l = statType == ItemStat::ATTACK_SPEED ? -level : level;
  int min = ItemUtil::GetMin(rule.base, l, rule.multiplier, item.Quality);
  int max = ItemUtil::GetMax(rule.base, l, rule.multiplier, rule.factor, item.Quality);
  if (statType == ItemStat::BLOCK) {
    // Caps the upper bound, then pulls the lower one down to it if needed. With a roof of 20,
    // bounds 25 and 40 become 20 and 20, while 12 and 30 become 12 and 20.
    if (BlockMaxRoof <= max) max = BlockMaxRoof;
    if (max <= min) min = max;
  }
  return CalculationUtil::GetRandomInt(min, max);
}

// The price depends on level and quality alone, not on the stats, which are rolled after it. It is
// a whole number held in a float.
float LootTable::GenerateSellValue(const UIItemInfo& item) {
  const int level = HeroLevel();
  const int min = ItemUtil::GetMin(SellValueBase, level, SellValueMultiplier, item.Quality);
  const int max = ItemUtil::GetMax(SellValueBase, level, SellValueMultiplier,
                                   SellValueMinMaxDifference, item.Quality);
  return static_cast<float>(CalculationUtil::GetRandomInt(min, max));
}

}  // namespace items
