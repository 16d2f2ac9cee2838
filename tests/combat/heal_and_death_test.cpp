/*
 * Covers healing, the spread of automatic damage and what follows a death. Healing and death run
 * in the combat scene and are judged by hit points and recorded events; the damage rolls need just
 * a bare data object. A death has two stages: the events, the experience and the emptied buff bar
 * come inside TakeDamage, while an enemy's object leaves later, on game time.
 */
#include <set>

#include "combat/combat_scene.h"
#include "game/locator.h"

namespace combat {
namespace {

using std::vector;

using Heal = CombatScene;

TEST_F(Heal, RestoresUpToTheMaximumAndShowsWhatWasRestoredAsANegativeMagicAmount) {
  StartAll();
  // Set after the start frame, which computes its own maximum.
  hero->maxHp = 100;
  hero->hp = 80;
  hero->Heal(50);
  EXPECT_FLOAT_EQ(hero->hp, 100);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FLOAT_EQ(heard[0].amount, -20);
  EXPECT_EQ(heard[0].type, 4);
  EXPECT_FALSE(heard[0].crit);

  hero->Heal(10);  // already full: nothing to show
  EXPECT_EQ(heard.size(), 1u);

  hero->hp = 50;
  hero->Heal(30);
  EXPECT_FLOAT_EQ(hero->hp, 80);
  EXPECT_FLOAT_EQ(heard.back().amount, -30);
}

TEST_F(Heal, TheDeadAreNotHealed) {
  StartAll();
  hero->hp = 0;
  hero->Heal(50);
  EXPECT_FLOAT_EQ(hero->hp, 0);
  EXPECT_TRUE(heard.empty());
}

// autoDamage, then every value a roll can give.
struct AutoDamageCase {
  float autoDamage;
  bool crit;
  std::set<float> values;
};

class AutoDamage : public testing::TestWithParam<AutoDamageCase> {};

TEST_P(AutoDamage, RollsAWholeNumberBetweenEightyAndOneHundredTwentyPercent) {
  CharacterData data;
  data.autoDamage = GetParam().autoDamage;
  // The factor is applied after the whole-number roll, so a critical 8 gives 10 and a critical 11
  // gives 13.75.
  data.critDamageMultiplier = 1.25f;
  std::set<float> seen;
  // Comparing sets checks both that no other value turns up and that each listed one does; 500
  // rolls make missing one of at most four values practically impossible.
  for (int i = 0; i < 500; ++i) seen.insert(data.GetDamageAuto(GetParam().crit));
  EXPECT_EQ(seen, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Rolls, AutoDamage,
                         testing::Values(AutoDamageCase{10, false, {8, 9, 10, 11}},
                                         AutoDamageCase{6, false, {5, 6}},
                                         // 10.5 goes to the even 10, so the range is 7 … 9
                                         AutoDamageCase{8.75f, false, {7, 8, 9}},
                                         // 2.5 goes to the even 2
                                         AutoDamageCase{3.125f, false, {2, 3}},
                                         AutoDamageCase{1, false, {1}},
                                         AutoDamageCase{0.5f, false, {0}},
                                         AutoDamageCase{10, true, {10, 11.25f, 12.5f, 13.75f}}));

using Death = CombatScene;

TEST_F(Death, AKilledEnemyGivesItsExperienceAndStaysForOnePointTwoFiveSeconds) {
  game->level = 1;  // the enemy awards 110: one hero level
  CharacterData& enemy = AddEnemy();
  StartAll();
  auto* enemyBar = enemy.gameObject().GetComponent<ui::BuffUI>();
  // The entry goes straight into the bar and not into the enemy's buffs, so the check below
  // concerns the display alone.
  enemyBar->AddBuffToUI(std::make_shared<Buff>(Buff::DEBUFF_BURN, 30, 0, "burn"));

  enemy.TakeDamage(1000, false, 1, 0, heroObject);

  EXPECT_FALSE(enemy.IsAlive());
  EXPECT_EQ(hero->level, 2);
  EXPECT_FLOAT_EQ(hero->xp, 0);
  EXPECT_FLOAT_EQ(hero->gold, 0);  // killing gives no gold
  EXPECT_EQ(Kinds("Enemy"), (vector<std::string>{"amount", "died"}));
  EXPECT_TRUE(enemyBar->holders.empty());

  // Taken while the enemy exists, because the reference must not be used once the object has been
  // removed.
  const int id = enemy.gameObject().InstanceId();
  // 1.2 and then 0.1 seconds lie on either side of the 1.25 second delay.
  runtime.Advance(1.2);
  EXPECT_EQ(game::Locator::GetEnemyWithId(id), &enemy.gameObject());  // still in the roster
  EXPECT_FLOAT_EQ(enemy.TakeDamage(5, false, 1, 0, heroObject), 0);   // and dies only once
  EXPECT_EQ(Kinds("Enemy").size(), 2u);
  runtime.Advance(0.1);
  EXPECT_EQ(game::Locator::GetEnemyWithId(id), nullptr);
}

TEST_F(Death, ACorpseWaitsWhileTheGameIsPaused) {
  CharacterData& enemy = AddEnemy();
  StartAll();
  enemy.TakeDamage(1000, false, 1, 0, heroObject);
  runtime.clock().SetTimeScale(0);
  // Five seconds would be ample for the removal if the delay did not follow game time.
  runtime.Advance(5);
  EXPECT_NE(game::Locator::GetEnemy(), nullptr);
  runtime.clock().SetTimeScale(1);
  runtime.Advance(1.3);
  EXPECT_EQ(game::Locator::GetEnemy(), nullptr);
}

TEST_F(Death, TheHeroStaysInTheSceneAndKeepsItsBuffsUntilTheNextFight) {
  StartAll();
  hero->AddBuff(std::make_shared<Buff>(Buff::BUFF_STR, 60, 5, "rage"));
  hero->TakeDamage(1000, false, 1, 0, nullptr);
  EXPECT_EQ(Kinds("hero"), (vector<std::string>{"amount", "died"}));
  EXPECT_TRUE(heroBar->holders.empty());
  // Death empties the hero's bar but leaves the buff itself in the list.
  EXPECT_EQ(hero->buffs.size(), 1u);
  runtime.Advance(3);
  EXPECT_EQ(game::Locator::GetPlayer(), heroObject);
  EXPECT_FALSE(hero->IsAlive());
}

}  // namespace
}  // namespace combat
