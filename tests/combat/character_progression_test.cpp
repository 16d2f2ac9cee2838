/*
 * Checks the arithmetic behind levels, derived stats and gold on characters in a combat scene.
 * Gaining experience changes the level at once, but maximum hit points and damage follow only when
 * the stats are recomputed from the base values. A first frame without game time initialises the
 * characters, so base values and the wave number are set before it. Tests of the recompute itself
 * call UpdateData directly.
 */
#include <nlohmann/json.hpp>

#include "combat/combat_scene.h"
#include "platform/log.h"

namespace combat {
namespace {

using std::vector;
using Progression = CombatScene;

TEST_F(Progression, ExperienceCanGiveSeveralLevelsAtOnceEachWithItsOwnNeed) {
  StartAll();
  hero->AddXp(235);  // 110 for level 2, then 120 for level 3
  // The need grows by 10 with each level; 235 - 110 - 120 leaves 5, short of the next 130, so the
  // loop ends here.
  EXPECT_EQ(hero->level, 3);
  EXPECT_FLOAT_EQ(hero->xp, 5);
  EXPECT_FLOAT_EQ(hero->xpForLevel, 130);
  EXPECT_EQ(Kinds("hero"), (vector<std::string>{"levelup", "levelup"}));
}

TEST_F(Progression, ExactlyTheNeedLevelsUpAndKeepsNothing) {
  StartAll();
  // One point short of 110, to show that the need must be met in full.
  hero->AddXp(109);
  EXPECT_EQ(hero->level, 1);
  EXPECT_FLOAT_EQ(hero->xpForLevel, 110);
  hero->AddXp(1);
  EXPECT_EQ(hero->level, 2);
  EXPECT_FLOAT_EQ(hero->xp, 0);
  EXPECT_FLOAT_EQ(hero->xpForLevel, 120);
  EXPECT_EQ(Kinds("hero").size(), 1u);
}

TEST_F(Progression, ALevelUpLeavesHitPointsAndDamageUntilTheNextRecompute) {
  StartAll();
  EXPECT_FLOAT_EQ(hero->maxHp, 7);  // 5 + 2 × 1
  hero->hp = 3;
  hero->AddXp(110);
  EXPECT_FLOAT_EQ(hero->maxHp, 7);
  EXPECT_FLOAT_EQ(hero->hp, 3);
  // The recompute raises the maximum to 5 + 2 × 2 = 9 but does not heal, so the hero stays at 3.
  hero->UpdateData();
  EXPECT_FLOAT_EQ(hero->maxHp, 9);
  EXPECT_FLOAT_EQ(hero->autoDamage, 2);  // 1 + 0.5 × 2
  EXPECT_FLOAT_EQ(hero->hp, 3);
}

TEST_F(Progression, AnEnemyTakesTheWaveAsItsLevel) {
  // The wave must be set before the first frame, when the enemy copies it.
  game->level = 10;
  hero->level = 4;
  CharacterData& enemy = AddEnemy();
  enemy.baseStamina = 3;
  StartAll();
  EXPECT_EQ(enemy.level, 10);
  EXPECT_FLOAT_EQ(enemy.maxHp, 28);  // 3 + 5 + 2 × 10
  EXPECT_FLOAT_EQ(enemy.hp, 28);
  EXPECT_FLOAT_EQ(enemy.autoDamage, 6);  // 1 + 0.5 × 10
  // 100 + 10 × 10, the same formula that gives the hero's need for a level.
  EXPECT_FLOAT_EQ(enemy.xp, 200);        // what it awards
  EXPECT_EQ(hero->level, 4);             // the hero keeps its own level
  EXPECT_FLOAT_EQ(hero->hp, 13);
}

TEST_F(Progression, CritChanceComesFromBaseAgilityAndTheCritBuffOnly) {
  hero->baseAgility = 20;
  StartAll();
  // 20 base agility × 0.3.
  EXPECT_FLOAT_EQ(hero->critChance, 6);
  hero->agility += 50;  // agility gained elsewhere does not count
  // Adding a buff recomputes the stats, which throws away the extra 50 agility; the chance becomes
  // 6 + 15 = 21.
  hero->AddBuff(std::make_shared<Buff>(Buff::BUFF_CRIT_ALL_DAY, 10, 15, "crit"));
  EXPECT_FLOAT_EQ(hero->agility, 20);
  EXPECT_FLOAT_EQ(hero->critChance, 21);
}

TEST_F(Progression, StatsAreRebuiltFromBaseValuesEveryTime) {
  hero->baseArmor = 4;
  hero->baseMagicResist = 5;
  hero->baseStamina = 6;
  hero->baseStrength = 7;
  hero->baseIntelligence = 8;
  hero->baseAttackSpeed = 1.5f;
  hero->baseBlockChance = 9;
  hero->baseLifeSteal = 10;
  hero->baseThorns = 11;
  hero->baseCritDamageMultiplier = 2;
  // Stale values planted on purpose: a recompute that added to them would give 103 armour instead
  // of 4.
  hero->armor = 99;
  hero->extraDamage = 99;
  hero->UpdateData();
  EXPECT_FLOAT_EQ(hero->armor, 4);
  EXPECT_FLOAT_EQ(hero->magicResistance, 5);
  EXPECT_FLOAT_EQ(hero->stamina, 6);
  EXPECT_FLOAT_EQ(hero->strength, 7);
  EXPECT_FLOAT_EQ(hero->intelligence, 8);
  EXPECT_FLOAT_EQ(hero->attack_speed, 1.5f);
  EXPECT_FLOAT_EQ(hero->blockChance, 9);
  EXPECT_FLOAT_EQ(hero->lifeSteal, 10);
  EXPECT_FLOAT_EQ(hero->thorns, 11);
  EXPECT_FLOAT_EQ(hero->critDamageMultiplier, 2);
  EXPECT_FLOAT_EQ(hero->extraDamage, 0);
  EXPECT_FLOAT_EQ(hero->maxHp, 13);  // stamina 6 + 5 + 2 × 1
  EXPECT_FLOAT_EQ(hero->autoDamage, 1.5f);
}

TEST_F(Progression, GoldIsNeitherCheckedOnSpendingNorOnSelling) {
  hero->gold = 10;
  EXPECT_TRUE(hero->CanAfford(10));
  EXPECT_FALSE(hero->CanAfford(10.001));
  // Spending more than is held takes the gold below zero, 10 - 25 = -15; CanAfford is a separate
  // question for the caller to ask.
  hero->RemoveGold(25);
  EXPECT_FLOAT_EQ(hero->gold, -15);
  hero->AddGold(40.5f);
  EXPECT_FLOAT_EQ(hero->gold, 25.5f);
}

TEST_F(Progression, ResetStartsANewHero) {
  hero->level = 7;
  hero->xp = 30;
  hero->gold = 500;
  hero->lives = 9;
  hero->Reset();
  EXPECT_EQ(hero->level, 1);
  EXPECT_FLOAT_EQ(hero->xp, 0);
  EXPECT_FLOAT_EQ(hero->gold, 0);
  EXPECT_EQ(hero->lives, 3);
}

TEST(CharacterDataFields, TemplateDataSetsBaseValuesAndBadValuesKeepTheDefaults) {
  CharacterData data;
  platform::Log::BeginCapture();
  data.ReadFields(nlohmann::json::parse(R"({"hero":true,"savePosition":2,"baseHp":40,
      "baseDamage":3.5,"baseAttackSpeed":1.6,"baseArmor":-1,"xpPerLevelMultiplier":20,
      "critFromAgiMulti":"lots","baseXp":null})"));
  EXPECT_TRUE(platform::Log::Contains("critFromAgiMulti"));
  platform::Log::EndCapture();
  EXPECT_TRUE(data.hero);
  EXPECT_EQ(data.savePosition, 2);
  EXPECT_FLOAT_EQ(data.baseHp, 40);
  EXPECT_FLOAT_EQ(data.baseDamage, 3.5f);
  EXPECT_FLOAT_EQ(data.baseAttackSpeed, 1.6f);
  // A negative number is a valid value and is kept, unlike the text and the null below, which
  // leave the defaults in place.
  EXPECT_FLOAT_EQ(data.baseArmor, -1);
  EXPECT_FLOAT_EQ(data.xpPerLevelMultiplier, 20);
  EXPECT_FLOAT_EQ(data.critFromAgiMulti, 0.3f);
  EXPECT_FLOAT_EQ(data.baseXp, 100);
}

}  // namespace
}  // namespace combat
