/*
 * Rolls items and single stats in large numbers and checks the lowest and highest results, or the
 * share of an outcome, against worked figures. Each test starts from the same seed and a fresh
 * scene with one hero. Stat rolls take their level as an argument, while sell values and drop
 * chances take none, so those tests set the level on the hero first. Tests that look at a random
 * subset of the items also count it, so an empty subset cannot pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "combat/character_data.h"
#include "content/item_library.h"
#include "items/item_util.h"
#include "items/loot_table.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/sprites/sprite_library.h"

namespace items {
namespace {

// Large enough for both ends of a narrow range to turn up: a value with a chance of 1 in 40 is
// expected about 100 times.
constexpr int kDraws = 4000;

// A hero of a chosen level in a scene of its own, and the game's sprite library.
class ItemGenerationTest : public testing::Test {
 protected:
  void SetUp() override {
    content::UseItemLibrary();
    // The share checks allow a margin that a random run could miss now and then. Seeding before
    // each test makes the rolls repeat and keeps one test's draws from shifting another's.
    platform::Random::Seed(11);
    hero = &runtime.scene().CreateObject("Hero", "Player").AddComponent<combat::CharacterData>();
    hero->hero = true;
  }

  // The lowest and highest of many rolls of one stat.
  std::pair<int, int> Spread(int level, UIItemQuality quality, int stat) {
    UIItemInfo item;
    item.Quality = quality;
    // Both start far outside the expected stats, so the first roll replaces them; a stat that does
    // not vary gives equal ends, as ARMOR's (2, 2) below.
    int low = 1 << 30;
    int high = -(1 << 30);
    for (int i = 0; i < kDraws; ++i) {
      const int v = LootTable::GenerateStat(level, item, stat);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    return {low, high};
  }

  platform::Runtime runtime;
  // Must stay below runtime: it is built from runtime.scene(), and reverse destruction ends the
  // scope while the scene still exists.
  platform::Scene::CurrentScope current{runtime.scene()};
  combat::CharacterData* hero = nullptr;
};

TEST_F(ItemGenerationTest, WorkedStatValues) {
  EXPECT_EQ(Spread(1, UIItemQuality::Poor, ItemStat::DAMAGE), std::make_pair(6, 8));
  EXPECT_EQ(Spread(1, UIItemQuality::Legendary, ItemStat::DAMAGE), std::make_pair(9, 12));
  EXPECT_EQ(Spread(1, UIItemQuality::Poor, ItemStat::ARMOR), std::make_pair(2, 2));
  // Reversed bounds (199, 159): the first comes out, the second does not.
  EXPECT_EQ(Spread(1, UIItemQuality::Poor, ItemStat::ATTACK_SPEED), std::make_pair(160, 199));
  EXPECT_EQ(Spread(10, UIItemQuality::Poor, ItemStat::LIFE_STEAL), std::make_pair(1, 2));
  for (int q = 0; q <= 5; ++q) {
    EXPECT_EQ(Spread(10, static_cast<UIItemQuality>(q), ItemStat::BLOCK), std::make_pair(0, 0));
  }
  // At this level the cap holds both ends at 50. The loop below checks just the upper end, since
  // lower levels may roll less.
  EXPECT_EQ(Spread(4000, UIItemQuality::Epic, ItemStat::BLOCK), std::make_pair(50, 50));
  for (int level : {1, 500, 3400, 3600}) {
    EXPECT_LE(Spread(level, UIItemQuality::Legendary, ItemStat::BLOCK).second, 50) << level;
  }
}

// The whole-number rolls of 160 to 199 correspond to 1.60 to 1.99 on the finished sword.
TEST_F(ItemGenerationTest, WeaponAttackSpeedAtLevelOnePoorLiesBetweenTheBounds) {
  int poor = 0;
  for (int i = 0; i < 400; ++i) {
    const ItemRef sword = LootTable::GenerateNewItemOfType(1);
    if (sword->Quality != UIItemQuality::Poor) continue;
    ++poor;
    EXPECT_GE(sword->AttackSpeed, 1.59f);
    EXPECT_LE(sword->AttackSpeed, 1.99f);
  }
  // A Poor share of 0.40 gives about 160 of the 400 swords.
  EXPECT_GT(poor, 100);
}

TEST_F(ItemGenerationTest, SellValueBounds) {
  const auto prices = [this](int level, UIItemQuality quality) {
    hero->level = level;
    UIItemInfo item;
    item.Quality = quality;
    std::pair<float, float> range{1e9f, -1e9f};
    for (int i = 0; i < kDraws; ++i) {
      const float price = LootTable::GenerateSellValue(item);
      range = {std::min(range.first, price), std::max(range.second, price)};
    }
    return range;
  };
  EXPECT_EQ(prices(1, UIItemQuality::Poor), std::make_pair(4.0f, 4.0f));
  EXPECT_EQ(prices(10, UIItemQuality::Common), std::make_pair(24.0f, 28.0f));
}

TEST_F(ItemGenerationTest, DropChanceFallsWithLevelToOneInFiveFromThirty) {
  const auto chance = [this](int level) {
    hero->level = level;
    int drops = 0;
    platform::Log::BeginCapture();
    for (int i = 0; i < 20000; ++i) drops += LootTable::ItemDropped() ? 1 : 0;
    platform::Log::EndCapture();
    return drops / 20000.0;
  };
  // 49/129 is about 0.380. Over 20000 rolls the standard error is about 0.0034, so 0.012 leaves
  // room for some 3.5 of them. Levels 30 and 40 expect the same 0.2, which shows the floor.
  EXPECT_NEAR(chance(1), 49.0 / 129, 0.012);
  EXPECT_NEAR(chance(30), 0.2, 0.012);
  EXPECT_NEAR(chance(40), 0.2, 0.012);
}

TEST_F(ItemGenerationTest, QualityRollShares) {
  std::map<UIItemQuality, int> counts;
  const int draws = 40000;
  for (int i = 0; i < draws; ++i) ++counts[ItemUtil::GenerateQuality()];
  const std::map<UIItemQuality, double> shares = {
      {UIItemQuality::Poor, 0.40}, {UIItemQuality::Common, 0.25}, {UIItemQuality::Uncommon, 0.15},
      {UIItemQuality::Rare, 0.10}, {UIItemQuality::Epic, 0.05},   {UIItemQuality::Legendary, 0.05}};
  for (const auto& [quality, share] : shares) {
    // A quality that was not rolled reads as 0 here and fails. Poor should come to 16000 of the
    // 40000, give or take 400.
    EXPECT_NEAR(counts[quality] / static_cast<double>(draws), share, 0.01)
        << static_cast<int>(quality);
  }
}

TEST_F(ItemGenerationTest, APoorItemHasOnlyItsBaseStatsAndQualityAddsRolls) {
  int poorSeen = 0;
  int richSeen = 0;
  for (int i = 0; i < 600; ++i) {
    // Cycles through types 1 to 7, about 86 items each. Type 8 has no sprites and is covered by
    // the next test.
    const int type = 1 + i % 7;
    const ItemRef item = LootTable::GenerateNewItemOfType(type);
    const int extras = item->Block + item->Stamina + item->Strength + item->Intelligence +
                       item->Agility + item->CritDamage + item->LifeSteal + item->Thorns +
                       item->MagicResistance;
    EXPECT_EQ(item->ItemType, type);
    EXPECT_EQ(static_cast<int>(item->EquipType), type);
    EXPECT_EQ(item->Name, item->EquipSprite);
    // The name must exist in the sprite group of its own type; types 4, 6 and 7 share the armour
    // group.
    EXPECT_NE(
        platform::SpriteLibrary::Shared().Find(type == 1   ? platform::SpriteLibrary::kMeleeWeapon1H
                                               : type == 2 ? platform::SpriteLibrary::kShield
                                               : type == 3 ? platform::SpriteLibrary::kHelmet
                                               : type == 5 ? platform::SpriteLibrary::kCape
                                                           : platform::SpriteLibrary::kArmor,
                                               item->Name),
        nullptr);
    EXPECT_EQ(item->ID, 0);
    EXPECT_EQ(item->Position, 0);
    ASSERT_NE(item->Icon, nullptr);
    EXPECT_EQ(item->Icon->id, item->Name);
    if (item->IsWeapon()) {
      EXPECT_GT(item->Damage, 0);
      EXPECT_GT(item->AttackSpeed, 0);
      EXPECT_EQ(item->Armor, 0);
    } else {
      EXPECT_GT(item->Armor, 0);
      EXPECT_EQ(item->Damage, 0);
    }
    if (item->Quality == UIItemQuality::Poor) {
      ++poorSeen;
      EXPECT_EQ(extras, 0);
    } else if (item->Quality == UIItemQuality::Legendary) {
      // Counted rather than required of each item: 5% of 600 is about 30 Legendary items, and more
      // than 10 must have an extra.
      richSeen += extras > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(poorSeen, 100);
  EXPECT_GT(richSeen, 10);
}

TEST_F(ItemGenerationTest, TypesHelpersAndNoLookForTypesWithoutAGroup) {
  UIItemInfo ring;
  ring.ItemType = 8;
  EXPECT_EQ(ItemUtil::ConvertToEquipType(ring), UIEquipmentType::Finger);
  EXPECT_EQ(ItemUtil::GenerateEquipSprite(ring), "");
  ring.ItemType = 9;
  EXPECT_EQ(ItemUtil::ConvertToEquipType(ring), UIEquipmentType::None);
  EXPECT_EQ(ItemUtil::GetIconTypeByItemType("Weapon_OffHand"), "Shield");
  EXPECT_EQ(ItemUtil::GetIconTypeByItemType("Finger"), "Ring");
  EXPECT_EQ(ItemUtil::GetIconTypeByItemType("None"), "");
  EXPECT_FLOAT_EQ(ItemUtil::GetQualityMultiplier(static_cast<UIItemQuality>(9)), 1.0f);
  EXPECT_EQ(LootTable::GenerateItemName("FamilySword", ring), "FamilySword");
  // Without a sprite the item is still built, with an empty name and an icon of the default type.
  const ItemRef noLook = LootTable::GenerateNewItemOfType(8);
  EXPECT_EQ(noLook->Name, "");
  EXPECT_EQ(noLook->Icon->type, platform::IconCollection::kDefaultType);
  for (int i = 0; i < 200; ++i) EXPECT_NE(LootTable::GenerateNewItem()->ItemType, 8);
}

}  // namespace
}  // namespace items
