/*
 * Checks the data side of spells: flag helpers, the table, the constants each spell writes into
 * its record, and the values worked out from rank and the hero's stats. A record is plain data
 * shared by pointer; the factory picks a spell class by the record's name, and that spell fills in
 * and later reads the same record. Tests can therefore change a record or the hero after creating
 * a spell and see the next call follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/buff.h"
#include "platform/log.h"
#include "spells/damage_spells.h"
#include "spells/spell.h"
#include "spells/spell_flags.h"
#include "spells/spell_scene.h"
#include "spells/stat.h"
#include "spells/ui_spell_database.h"

namespace spells {
namespace {

constexpr const char* kIntelligenceLine = "\nScales with <color=#06B3CC>Intelligence</color>";

TEST(SpellFlagsTest, HasIsAddRemove) {
  using F = UISpellInfo_Flags;
  const int both = F::InstantCast | F::Passive;
  EXPECT_TRUE(UISpellInfo_FlagsExtensions::Has(both, F::InstantCast));
  // Has() wants every bit of its second argument, so one flag does not contain the pair, while
  // asking for no bits at all is true. Is() compares the whole value instead.
  EXPECT_FALSE(UISpellInfo_FlagsExtensions::Has(F::InstantCast, both));
  EXPECT_TRUE(UISpellInfo_FlagsExtensions::Has(0, 0));
  EXPECT_FALSE(UISpellInfo_FlagsExtensions::Is(both, F::InstantCast));
  EXPECT_TRUE(SpellTypeExtension::Is(SpellType::MAGIC, SpellType::MAGIC));
  // Removing a flag that is not set changes nothing.
  EXPECT_EQ(UISpellInfo_FlagsExtensions::Remove(F::InstantCast, F::Passive), F::InstantCast);
  EXPECT_EQ(SpellTypeExtension::Add(SpellType::TRUE, SpellType::THORNS), 9);
}

TEST(SpellTableTest, SetAppendsAndGetByIdFindsTheFirstMatch) {
  UISpellDatabase table;
  auto record = [](int id) {
    auto r = std::make_shared<UISpellInfo>();
    r->ID = id;
    return r;
  };
  const auto first = record(1);
  const auto twin = record(1);
  // The index given to Set() does not choose a place: 7 in an empty table and 0 in a filled one
  // both append.
  table.Set(7, first);
  table.Set(0, record(2));
  table.Set(0, twin);
  ASSERT_EQ(table.spells.size(), 3u);
  EXPECT_EQ(table.spells.back(), twin);
  // Two records share id 1, and the one added earlier wins.
  EXPECT_EQ(table.GetByID(1), first);
  EXPECT_EQ(table.GetByID(0), nullptr);
  platform::Log::BeginCapture();
  // Index 3 is one past the end of three records and gives null.
  EXPECT_EQ(table.Get(3), nullptr);
  platform::Log::EndCapture();
  const UISpellInfo fresh;
  // A new record is on no bar slot until something assigns it one.
  EXPECT_EQ(fresh.SlotPosition, -1);
  EXPECT_EQ(fresh.ScaleStat, Stat::INTELLIGENCE);
  EXPECT_FLOAT_EQ(fresh.StatMulti, 1);
  EXPECT_EQ(fresh.Rank, 0);
}

using SpellRecordTest = SpellScene;

TEST_F(SpellRecordTest, AGrantedFireballReadsAsItsConstants) {
  const auto fireball = Grant("Fireball");
  ASSERT_NE(fireball, nullptr);
  EXPECT_EQ(fireball->ID, 1);
  EXPECT_EQ(fireball->Rank, 1);
  EXPECT_FLOAT_EQ(fireball->Value, 30);
  EXPECT_FLOAT_EQ(fireball->Cooldown, 5);
  EXPECT_FLOAT_EQ(fireball->CastTime, 1.9f);
  EXPECT_FLOAT_EQ(fireball->StatMulti, 3.5f);
  EXPECT_FLOAT_EQ(fireball->PowerCost, 5);
  EXPECT_EQ(fireball->SpellType, SpellType::MAGIC);
  EXPECT_EQ(fireball->ScaleStat, Stat::INTELLIGENCE);
  EXPECT_EQ(fireball->Flags, 0);
  EXPECT_EQ(fireball->IconPath, "Sprites/Spells/Icon_Fireball_128");
  EXPECT_EQ(fireball->Description,
            std::string("Hurl a flaming fireball against your enemies") + kIntelligenceLine);
  // Other records keep their own constants; a shield ends as true damage.
  EXPECT_EQ(Grant("Magic Shield")->SpellType, SpellType::TRUE);
  // Magic Shield was granted second, so it has id 2.
  EXPECT_FLOAT_EQ(Table().GetByID(2)->StatMulti, 6);
  EXPECT_EQ(Grant("Potion")->Description, "Drink a potion to restore health");
  EXPECT_FLOAT_EQ(Grant("Infusion")->Duration, 0);
}

TEST_F(SpellRecordTest, ValueByRankStepsEveryTenRanksAndIsZeroForADeadHero) {
  const auto fireball = Grant("Fireball");
  // The spell keeps the record it was given, so setting the rank below changes its next answer
  // without building it again.
  const Fireball spell(fireball);
  const struct {
    int rank;
    float value;
  } cases[] = {{1, 30}, {9, 30}, {10, 60}, {19, 60}, {20, 90}};
  for (const auto& c : cases) {
    fireball->Rank = c.rank;
    EXPECT_FLOAT_EQ(spell.GetValueByRank(), c.value) << c.rank;
  }
  hero->hp = 0;
  EXPECT_FLOAT_EQ(spell.GetValueByRank(), 0);
  EXPECT_FLOAT_EQ(spell.GetValueByRankAndScaling(), 0);
}

TEST_F(SpellRecordTest, ScalingReadsStrengthOrIntelligenceOnly) {
  const auto fireball = Grant("Fireball");
  const Fireball spell(fireball);
  hero->intelligence = 20;
  hero->strength = 50;
  EXPECT_FLOAT_EQ(spell.GetValueByRankAndScaling(), 111);  // (3.5 + 0.2) × 30
  fireball->Rank = 10;
  // A hundredth of the stat is added to the multiplier before it is applied to the value by rank.
  // Rank 10 doubles that value: 3.7 × 60 = 222.
  EXPECT_FLOAT_EQ(spell.GetValueByRankAndScaling(), 222);
  fireball->ScaleStat = Stat::STRENGTH;
  EXPECT_FLOAT_EQ(spell.GetValueByRankAndScaling(), (3.5f + 0.5f) * 60);
  fireball->ScaleStat = Stat::AGILITY;
  // With any other stat the multiplier of 3.5 drops out as well, leaving the plain 60.
  EXPECT_FLOAT_EQ(spell.GetValueByRankAndScaling(), spell.GetValueByRank());
}

TEST_F(SpellRecordTest, ScaleTextNamesTheStatInItsColour) {
  EXPECT_EQ(Spell::GetScaleText(Stat::ARMOR), "\nScales with <color=#935A30>Armor</color>");
  EXPECT_EQ(Spell::GetScaleText(Stat::INTELLIGENCE), kIntelligenceLine);
  // A stat without a colour and name of its own still gives the line, with both places empty.
  EXPECT_EQ(Spell::GetScaleText(Stat::HP), "\nScales with <color=></color>");
}

TEST_F(SpellRecordTest, TheFactoryMatchesNamesExactlyAndSkipsUnknownOnes) {
  auto record = std::make_shared<UISpellInfo>();
  record->Name = "Fireball";
  record->Value = 1;
  record->CastTime = 9;
  record->Rank = 4;
  // Building the spell overwrites the record's constants, here Value from 1 to 30 and CastTime
  // from 9 to 1.9. The rank is the player's progress and must be kept.
  EXPECT_NE(dynamic_cast<Fireball*>(CustomInvoker::GetSpell(record).get()), nullptr);
  EXPECT_FLOAT_EQ(record->Value, 30);
  EXPECT_FLOAT_EQ(record->CastTime, 1.9f);
  EXPECT_EQ(record->Rank, 4);
  EXPECT_EQ(CustomInvoker::GetSpellInfo(record), record);

  platform::Log::BeginCapture();
  // A wrong case, a trailing space, an unknown name and an empty one each give no spell, and the
  // record comes back as it was passed in. Casting such a record is only logged.
  for (const char* name : {"fireball", "Fireball ", "Meteor", ""}) {
    auto other = std::make_shared<UISpellInfo>();
    other->Name = name;
    EXPECT_EQ(CustomInvoker::GetSpell(other), nullptr) << name;
    EXPECT_EQ(CustomInvoker::GetSpellInfo(other), other);
    invoker->CastSpell(other);
  }
  EXPECT_TRUE(platform::Log::Contains("There is no spell named \"Meteor\""));
  platform::Log::EndCapture();
  // A name added to possibleSpells without a spell class behind it fails here.
  for (const std::string& name : CustomInvoker::possibleSpells) {
    auto known = std::make_shared<UISpellInfo>();
    known->Name = name;
    EXPECT_NE(CustomInvoker::GetSpell(known), nullptr) << name;
  }
}

TEST_F(SpellRecordTest, BigSwingTakesHalfTheHerosDamageRoundedToEven) {
  const auto swing = Grant("Big Swing");
  // Halves go to the even neighbour: 12.5 -> 12, 13.5 -> 14, 14.5 -> 14.
  const struct {
    float damage;
    float value;
    float damageAtCast;
    float valueAtCast;
  } cases[] = {{25, 22, 27, 24}, {27, 24, 29, 24}};
  // The value is 10 plus the rounded half: damage 25 gives 10 + 12 = 22 and 27 gives 10 + 14 = 24.
  // Initiate() works it out again, so a change of damage between building the spell and casting it
  // counts.
  for (const auto& c : cases) {
    hero->autoDamage = c.damage;
    BigSwing spell(swing);
    EXPECT_FLOAT_EQ(swing->Value, c.value) << c.damage;
    hero->autoDamage = c.damageAtCast;
    spell.Initiate();
    EXPECT_FLOAT_EQ(swing->Value, c.valueAtCast) << c.damageAtCast;
  }
}

TEST_F(SpellRecordTest, BuffSpellsGiveTheirBuffsAtTheirValues) {
  const struct {
    const char* name;
    int rank;
    int buffType;
    float duration;
    float value;
  } cases[] = {
      {"Infusion", 1, combat::Buff::BUFF_INT, 15, 25},
      {"Rage", 12, combat::Buff::BUFF_STR, 15, 50},
      {"Crit All Day", 15, combat::Buff::BUFF_CRIT_ALL_DAY, 20, 50},
      {"Flurry", 10, combat::Buff::BUFF_FLURRY, 8, 50},
      {"Shield Wall", 1, combat::Buff::BUFF_SHIELD_WALL, 10, 30},
  };
  for (const auto& c : cases) {
    // A grant goes to the end of the table, so spells.back() is the record ranked here.
    Grant(c.name)->Rank = c.rank;
    invoker->CastSpell(Table().spells.back());
    ASSERT_FALSE(hero->buffs.empty()) << c.name;
    // Earlier cases leave their buffs on the hero; the newest is the last in the list.
    const combat::Buff& buff = *hero->buffs.back();
    EXPECT_EQ(buff.buffType, c.buffType) << c.name;
    EXPECT_FLOAT_EQ(buff.duration, c.duration) << c.name;
    EXPECT_FLOAT_EQ(buff.value, c.value) << c.name;
  }
}

TEST_F(SpellRecordTest, GrantsTakeTheNextIdAndRefuseASpellOwnedAlready) {
  Grant("Fireball")->ID = 5;
  // The next id follows the ids in use, not the number of spells: after 5 comes 6, though the
  // table holds just one record.
  EXPECT_EQ(Grant("Heal")->ID, 6);
  platform::Log::BeginCapture();
  EXPECT_EQ(SpellGenerator::GenerateNewSpell("Heal"), nullptr);
  EXPECT_TRUE(platform::Log::Contains("User already has this spell Heal will not add again"));
  platform::Log::EndCapture();
}

TEST_F(SpellRecordTest, APotionKeepsItsStockAndCannotBeDrunkWhenEmpty) {
  const auto potion = Grant("Potion");
  EXPECT_FLOAT_EQ(potion->Value, 3);
  EXPECT_FLOAT_EQ(potion->Cooldown, 10);
  hero->hp = 100;
  invoker->CastSpell(potion);
  // For the potion, Value is the number left and not a strength; a drink takes one and heals 200
  // here.
  EXPECT_FLOAT_EQ(potion->Value, 2);
  EXPECT_FLOAT_EQ(hero->hp, 300);
  // A refresh of a record already in the table leaves the stock alone.
  potion->Value = 0;
  // Building a spell normally writes its constants back into the record. For the potion that would
  // refill the stock to 3 each time, so an empty one has to stay at 0.
  const auto spell = CustomInvoker::GetSpell(potion);
  EXPECT_FLOAT_EQ(potion->Value, 0);
  EXPECT_FALSE(spell->CanCast());
  platform::Log::BeginCapture();
  // Casting straight through the invoker, without the bar's own checks, must not drink from an
  // empty stock or push it below zero.
  invoker->CastSpell(potion);
  platform::Log::EndCapture();
  EXPECT_FLOAT_EQ(potion->Value, 0);
  EXPECT_FLOAT_EQ(hero->hp, 300);
}

}  // namespace
}  // namespace spells
