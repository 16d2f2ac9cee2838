/*
 * Pins down item records and their helpers with small hand-made inputs: names, colours, the
 * folding of stats into a character, the item list, and the texts and part filters for equipment.
 * A record at Position -1 counts as worn; the other positions used here add nothing to a
 * character. The hero takes worn records from the shared UIItemDatabase during UpdateData, so the
 * test that relies on this empties the table before and after, while the list test works on a
 * table of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/character_data.h"
#include "items/equipment_util.h"
#include "items/ui_item_database.h"
#include "items/ui_item_info.h"
#include "items/ui_item_quality_color.h"
#include "platform/runtime.h"

namespace items {
namespace {

ItemRef Item(int id, int position = 0) {
  auto item = std::make_shared<UIItemInfo>();
  item->ID = id;
  item->Position = position;
  return item;
}

TEST(UIItemInfoTest, DisplayNames) {
  // A capital inside a name starts a new word and turns lower case. Bracketed text, digits and
  // dashes go, and no space is left at the end, so "[Paint]Helm2-3" becomes "Helm".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"FamilySword", "Family sword"},
      {"PeasantClothing", "Peasant clothing"},
      {"[Paint]Helm2-3", "Helm"},
      {"Great Helm [FullHair]", "Great helm"},
      {"Axe", "Axe"},
      {"HP", ""},
  };
  for (const auto& [name, shown] : cases) {
    UIItemInfo item;
    item.Name = name;
    EXPECT_EQ(item.GetDisplayName(), shown) << name;
  }
}

TEST(UIItemInfoTest, OnlyTheMainHandIsAWeapon) {
  UIItemInfo item;
  item.EquipType = UIEquipmentType::Weapon_MainHand;
  EXPECT_TRUE(item.IsWeapon());
  item.EquipType = UIEquipmentType::Weapon_OffHand;
  EXPECT_FALSE(item.IsWeapon());
}

TEST(UIItemInfoTest, StatsFoldOnlyWornRecordsAndTheLastPositiveAttackSpeedWins) {
  platform::Runtime runtime;
  auto& hero = runtime.scene().CreateObject("Hero").AddComponent<combat::CharacterData>();
  hero.attack_speed = 2.5f;
  UIItemInfo bag;
  bag.Position = 3;
  bag.Stamina = 10;
  bag.AttackSpeed = 1.2f;
  bag.Stats(hero);
  UIItemInfo fresh;
  fresh.Armor = 4;
  fresh.Stats(hero);
  EXPECT_FLOAT_EQ(hero.stamina, 0);
  EXPECT_FLOAT_EQ(hero.armor, 0);
  EXPECT_FLOAT_EQ(hero.attack_speed, 2.5f);

  UIItemInfo sword;
  sword.Position = -1;
  sword.AttackSpeed = 1.6f;
  sword.Damage = 8;
  sword.CritChance = 50;
  sword.CritDamage = 2;
  // The copy keeps Position -1, Damage 8 and CritDamage 2, so the totals below count these twice.
  UIItemInfo dagger = sword;
  dagger.AttackSpeed = 1.1f;
  UIItemInfo ring;
  ring.Position = -1;
  ring.Stamina = 3;
  ring.Thorns = 4;
  // The order matters for speed: the sword sets 1.6, the dagger replaces it with 1.1, and the
  // ring, which has no speed, leaves it. Damage adds up instead, 8 + 8 = 16.
  sword.Stats(hero);
  dagger.Stats(hero);
  ring.Stats(hero);
  EXPECT_FLOAT_EQ(hero.attack_speed, 1.1f);
  EXPECT_FLOAT_EQ(hero.extraDamage, 16);
  EXPECT_FLOAT_EQ(hero.stamina, 3);
  EXPECT_FLOAT_EQ(hero.thorns, 4);
  // The weapons' CritChance of 50 is not carried over, while their CritDamage adds 2 + 2 to the
  // starting 1.25, giving 5.25.
  EXPECT_FLOAT_EQ(hero.critChance, 0);
  EXPECT_FLOAT_EQ(hero.critDamageMultiplier, 1.25f + 4);
}

TEST(UIItemInfoTest, WornItemsEnterTheHerosUpdateDataButNotAnEnemys) {
  platform::Runtime runtime;
  auto& hero = runtime.scene().CreateObject("Hero").AddComponent<combat::CharacterData>();
  hero.hero = true;
  hero.baseAttackSpeed = 2;
  auto& enemy = runtime.scene().CreateObject("Enemy").AddComponent<combat::CharacterData>();
  UIItemDatabase& table = UIItemDatabase::Instance();
  table.DeleteAll();
  ItemRef armour = Item(1, -1);
  armour->Stamina = 7;
  armour->Armor = 5;
  table.Set(0, armour);
  // Set appends, so this bag item joins the armour instead of replacing it, and it must not affect
  // the totals.
  table.Set(0, Item(2, 4));
  hero.UpdateData();
  enemy.UpdateData();
  EXPECT_FLOAT_EQ(hero.armor, 5);
  EXPECT_FLOAT_EQ(hero.maxHp, 7 + 5 + 2);
  EXPECT_FLOAT_EQ(enemy.armor, 0);
  // The table holds this same record, so the change takes the armour off. Armour falling to 0
  // shows that UpdateData starts afresh and does not add to the previous result.
  armour->Position = 2;
  hero.UpdateData();
  EXPECT_FLOAT_EQ(hero.armor, 0);
  table.DeleteAll();
}

TEST(UIItemQualityColorTest, ColoursByQualityAndPoorForOthers) {
  EXPECT_EQ(UIItemQualityColor::GetHexColor(UIItemQuality::Poor), "9d9d9dff");
  EXPECT_EQ(UIItemQualityColor::GetHexColor(UIItemQuality::Common), "ffffffff");
  EXPECT_EQ(UIItemQualityColor::GetHexColor(UIItemQuality::Legendary), "ff8000ff");
  EXPECT_EQ(UIItemQualityColor::GetHexColor(static_cast<UIItemQuality>(7)), "9d9d9dff");
  const platform::Color epic = UIItemQualityColor::GetColor(UIItemQuality::Epic);
  EXPECT_FLOAT_EQ(epic.r, 0xa3 / 255.0f);
  EXPECT_FLOAT_EQ(epic.b, 0xee / 255.0f);
}

TEST(UIItemDatabaseTest, SetAppendsDeleteRemovesEveryCopyAndGetByIdFindsTheFirst) {
  UIItemDatabase table;
  // The index has no effect: 5 lands at place 0 of the empty table, and the later calls with 0
  // append, giving IDs 1, 2, 3, 2.
  table.Set(5, Item(1));
  ASSERT_EQ(table.items.size(), 1u);
  EXPECT_EQ(table.Get(0)->ID, 1);
  const ItemRef twin = Item(2);
  table.Set(0, twin);
  table.Set(0, Item(3));
  table.Set(0, Item(2));
  const std::vector<ItemRef> before = table.items;
  // Compares pointers, so it must be the earlier of the two records with ID 2.
  EXPECT_EQ(table.GetByID(2), twin);
  // Deletion goes by ID: passing one record removes both with ID 2, and the rest keep their order.
  table.Delete(*twin);
  ASSERT_EQ(table.items.size(), 2u);
  EXPECT_EQ(table.Get(0)->ID, 1);
  EXPECT_EQ(table.Get(1)->ID, 3);
  EXPECT_EQ(before.size(), 4u);  // a copy taken earlier is not disturbed
  EXPECT_EQ(table.GetByID(2), nullptr);
  table.Delete(*Item(9));
  EXPECT_EQ(table.items.size(), 2u);
  table.DeleteAll();
  EXPECT_TRUE(table.items.empty());
}

// 100 copper make a silver and 10 silver a gold, so 123456 is 123 gold, 4 silver and 56 copper.
// Fractions are dropped, silver appears from 100 up, and once there is gold a zero silver is still
// written.
TEST(EquipmentUtilTest, MoneyText) {
  const std::vector<std::pair<float, std::string>> cases = {
      {4, "4c"},      {250, "2s, 50c"},     {100, "1s, 0c"},
      {99.9f, "99c"}, {1005, "1g, 0s, 5c"}, {123456, "123g, 4s, 56c"},
      {0, "0c"},
  };
  for (const auto& [price, text] : cases) {
    EXPECT_EQ(EquipmentUtil::GetDisplayPrice(price), text) << price;
  }
  UIItemInfo item;
  item.SellValue = 1005;
  EXPECT_EQ(EquipmentUtil::GetEquipmentDisplayPrice(item), "1g, 0s, 5c");
}

TEST(EquipmentUtilTest, WordsForSlotsAndQualities) {
  EXPECT_EQ(EquipmentUtil::getDescriptiveItemType(UIEquipmentType::Weapon_OffHand), "Shield");
  EXPECT_EQ(EquipmentUtil::getDescriptiveItemType(UIEquipmentType::Boots), "Boots");
  EXPECT_EQ(EquipmentUtil::getDescriptiveItemType(UIEquipmentType::Finger), "");
  EXPECT_EQ(EquipmentUtil::getDescriptiveQuality(UIItemQuality::Uncommon), "Uncommon");
  EXPECT_EQ(EquipmentUtil::getDescriptiveQuality(static_cast<UIItemQuality>(6)), "");
}

// Groups may overlap: "Shin" belongs to lower armour and boots, "Leg" and "Pelvis" to lower armour
// and pants. Shoulders take "ArmL" and "ArmR" but not the forearms, which belong to the bracers.
TEST(EquipmentUtilTest, PartFiltersKeepTheirPartsInInputOrder) {
  std::vector<platform::Picture> parts;
  for (const char* name : {"Shin", "Finger", "Torso", "ArmR", "HandL", "Leg", "ForearmL", "Pelvis",
                           "SleeveR", "ArmL", "HandR", "ForearmR"}) {
    auto part = std::make_shared<platform::SpritePicture>();
    part->name = name;
    parts.push_back(part);
  }
  const auto names = [](const EquipmentUtil::Parts& kept) {
    std::vector<std::string> out;
    for (const auto& p : kept) out.push_back(p->name);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(EquipmentUtil::GetGlovesSprites(parts)),
            (V{"Finger", "HandL", "SleeveR", "HandR"}));
  EXPECT_EQ(names(EquipmentUtil::GetLowerArmorprites(parts)), (V{"Shin", "Leg", "Pelvis"}));
  EXPECT_EQ(names(EquipmentUtil::GetPantSprites(parts)), (V{"Leg", "Pelvis"}));
  EXPECT_EQ(names(EquipmentUtil::GetBootSprites(parts)), (V{"Shin"}));
  EXPECT_EQ(names(EquipmentUtil::GetArmorSprites(parts)), (V{"Torso"}));
  EXPECT_EQ(names(EquipmentUtil::GetShoulderSprites(parts)), (V{"ArmR", "ArmL"}));
  EXPECT_EQ(names(EquipmentUtil::GetBracersSprites(parts)), (V{"ForearmL", "ForearmR"}));
  EXPECT_TRUE(EquipmentUtil::GetGlovesSprites({parts[0], parts[2]}).empty());
}

}  // namespace
}  // namespace items
