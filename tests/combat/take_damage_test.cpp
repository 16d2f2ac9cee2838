/*
 * Pins down the order of steps in TakeDamage through return values, hit points and recorded
 * events. A living target first reflects thorns to the source, then a block or an immunity may
 * stop the hit, then armour or resistance reduces it, and a magic shield absorbs from what is
 * left. Hero and enemies write to one shared event list, so the order across characters can be
 * compared. Stats are set after the start frame, because starting rebuilds them from the base
 * values.
 */
#include "combat/combat_scene.h"
#include "platform/log.h"

namespace combat {
namespace {

using std::vector;

// One hit on an enemy, from the hero, without thorns or shields.
struct HitCase {
  const char* name;
  float damage;
  int type;
  float penetration;
  float armor;
  float magicResist;
  // -1 rules a block out and 100 makes it certain, so no case depends on chance.
  float blockChance;
  float hp;
  // Kept apart from the hit points lost, since the two differ on a killing blow.
  float expectedReturn;
  float expectedHp;
  const char* expectedWord;  // null: an amount is shown
};

// The scene fixture is already a testing::Test, so the parameter interface is added alone;
// TestWithParam would bring in that base a second time.
class TakeDamageCases : public CombatScene, public testing::WithParamInterface<HitCase> {};

TEST_P(TakeDamageCases, BlockImmuneAndMitigationDecideTheHit) {
  const HitCase& c = GetParam();
  CharacterData& enemy = AddEnemy();
  StartAll();
  enemy.armor = c.armor;
  enemy.magicResistance = c.magicResist;
  enemy.blockChance = c.blockChance;
  enemy.hp = c.hp;
  heard.clear();

  const float dealt = enemy.TakeDamage(c.damage, true, c.type, c.penetration, heroObject);

  EXPECT_NEAR(dealt, c.expectedReturn, 0.01);
  EXPECT_NEAR(enemy.hp, c.expectedHp, 0.01);
  ASSERT_FALSE(heard.empty());
  // The first event describes the hit; a killing blow is followed by a death event.
  const HeardEvent& shown = heard.front();
  if (c.expectedWord != nullptr) {
    EXPECT_EQ(shown.kind, "word");
    EXPECT_EQ(shown.word, c.expectedWord);
  } else {
    EXPECT_EQ(shown.kind, "amount");
    // The amount shown includes overkill: from 12 to -8 it is 20.
    EXPECT_NEAR(shown.amount, c.hp - c.expectedHp, 0.01);
    EXPECT_EQ(shown.type, c.type);
    EXPECT_TRUE(shown.crit);
  }
}

// The reduced hit is damage × damage / (damage + armour): 100 against 100 gives 50, and 50 %
// penetration leaves 50 armour, so 10000 / 150 = 66.67. Armour of -50 gives 10000 / 50 = 200,
// while exactly -1 means immune. With no damage and no armour the division would be 0 / 0, and the
// expected result is 0.
INSTANTIATE_TEST_SUITE_P(
    Hits, TakeDamageCases,
    testing::Values(
        HitCase{"PhysicalHalvedByEqualArmor", 100, 2, 0, 100, 0, -1, 1000, 50, 950, nullptr},
        HitCase{"PenetrationIgnoresHalfTheArmor", 100, 2, 50, 100, 0, -1, 1000, 66.67f, 933.33f,
                nullptr},
        HitCase{"ArmorMinusOneIsImmuneToPhysical", 100, 2, 0, -1, 0, -1, 1000, 0, 1000, "Immune"},
        HitCase{"ArmorMinusOneIsImmuneToThorns", 100, 8, 0, -1, 0, -1, 1000, 0, 1000, "Immune"},
        HitCase{"MagicIgnoresArmor", 100, 4, 0, 100, 0, -1, 1000, 100, 900, nullptr},
        HitCase{"MagicResistMinusOneIsImmuneToMagic", 100, 4, 0, 0, -1, -1, 1000, 0, 1000,
                "Immune"},
        HitCase{"TrueDamageIgnoresBothAndIsNeverImmune", 100, 1, 0, -1, -1, -1, 1000, 100, 900,
                nullptr},
        HitCase{"AnUnknownTypeIsTrueDamage", 100, 3, 0, 100, 100, -1, 1000, 100, 900, nullptr},
        HitCase{"NegativeArmorRaisesTheDamage", 100, 2, 0, -50, 0, -1, 1000, 200, 800, nullptr},
        HitCase{"ZeroDamageShowsZero", 0, 2, 0, 0, 0, -1, 1000, 0, 1000, nullptr},
        HitCase{"AFullBlockStopsEveryType", 100, 1, 0, 0, 0, 100, 1000, 0, 1000, "Blocked"},
        HitCase{"BlockComesBeforeImmune", 100, 2, 0, -1, 0, 100, 1000, 0, 1000, "Blocked"},
        // 30 against armour 15 leaves 20; 12 hit points go to -8; -8 + 30 is returned.
        HitCase{"AKillingBlowReturnsHpPlusTheUnmitigatedDamage", 30, 2, 0, 15, 0, -1, 12, 22, -8,
                nullptr},
        HitCase{"AnExactKillReturnsTheWholeDamage", 20, 1, 0, 0, 0, -1, 20, 20, 0, nullptr}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

using TakeDamage = CombatScene;

TEST_F(TakeDamage, ADeadCharacterTakesNothingReflectsNothingAndShowsNothing) {
  CharacterData& enemy = AddEnemy();
  StartAll();
  enemy.thorns = 50;
  enemy.hp = 0;
  const float heroHp = hero->hp;
  heard.clear();
  // The check for life comes before thorns; otherwise half of the 10 would be sent back to the
  // hero.
  EXPECT_FLOAT_EQ(enemy.TakeDamage(10, false, 2, 0, heroObject), 0);
  EXPECT_FLOAT_EQ(enemy.hp, 0);
  EXPECT_FLOAT_EQ(hero->hp, heroHp);
  EXPECT_TRUE(heard.empty());
}

TEST_F(TakeDamage, ThornsReflectTheIncomingDamageEvenWhenTheHitIsBlocked) {
  CharacterData& enemy = AddEnemy();
  StartAll();
  hero->hp = 100;
  hero->armor = 10;
  enemy.thorns = 20;
  enemy.blockChance = 100;
  heard.clear();

  EXPECT_FLOAT_EQ(enemy.TakeDamage(50, false, 2, 0, heroObject), 0);

  // 20 % of 50 is 10, then the attacker's own armour 10 halves it; reflected first.
  EXPECT_FLOAT_EQ(hero->hp, 95);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].who, "hero");
  // The reflection is a hit of its own with type 8, which is why the hero's armour applies and its
  // event precedes the block.
  EXPECT_EQ(heard[0].type, 8);
  EXPECT_FALSE(heard[0].crit);
  EXPECT_FLOAT_EQ(heard[0].amount, 5);
  EXPECT_EQ(heard[1].word, "Blocked");
}

TEST_F(TakeDamage, ThornsAreReflectedBeforeAnImmuneTargetIgnoresTheHit) {
  CharacterData& enemy = AddEnemy();
  StartAll();
  hero->hp = 100;
  enemy.thorns = 20;
  enemy.armor = -1;
  EXPECT_FLOAT_EQ(enemy.TakeDamage(50, false, 2, 0, heroObject), 0);
  // 20 % of 50 is 10, and the hero has no armour to reduce it.
  EXPECT_FLOAT_EQ(hero->hp, 90);
}

TEST_F(TakeDamage, AThornsHitIsNotReflectedAgain) {
  CharacterData& enemy = AddEnemy();
  StartAll();
  hero->hp = 100;
  // If the reflected 20 were answered in full, the enemy would end at 40 instead of 60.
  hero->thorns = 100;
  enemy.hp = 100;
  enemy.thorns = 50;
  enemy.TakeDamage(40, false, 4, 0, heroObject);
  EXPECT_FLOAT_EQ(hero->hp, 80);  // 50 % of 40 reflected, not answered
  EXPECT_FLOAT_EQ(enemy.hp, 60);  // only the original hit
  // A direct hit of the thorns type; half of it would cost the hero 5 if it were reflected.
  enemy.TakeDamage(10, false, 8, 0, heroObject);
  EXPECT_FLOAT_EQ(hero->hp, 80);  // thorns damage never reflects
  EXPECT_FLOAT_EQ(enemy.hp, 50);
}

TEST_F(TakeDamage, WithoutASourceNothingIsReflectedButTheHitLands) {
  CharacterData& enemy = AddEnemy();
  StartAll();
  enemy.hp = 100;
  enemy.thorns = 50;
  EXPECT_FLOAT_EQ(enemy.TakeDamage(10, false, 1, 0, nullptr), 10);
  EXPECT_FLOAT_EQ(enemy.hp, 90);
}

TEST_F(TakeDamage, ThornsThatKillTheAttackerRunItsDeathBeforeTheHitLands) {
  CharacterData& enemy = AddEnemy();
  StartAll();
  // 20 % of 50 is 10, enough to take the enemy from 5 to -5 before the hero's own loss is applied.
  enemy.hp = 5;
  enemy.xp = 110;
  hero->hp = 100;
  hero->thorns = 20;
  heard.clear();

  EXPECT_FLOAT_EQ(hero->TakeDamage(50, false, 1, 0, &enemy.gameObject()), 50);

  EXPECT_FLOAT_EQ(enemy.hp, -5);
  EXPECT_FLOAT_EQ(hero->hp, 50);
  EXPECT_EQ(hero->level, 2);  // the dying attacker's experience arrived inside the hit
  vector<std::string> order;
  for (const HeardEvent& e : heard) order.push_back(e.who + " " + e.kind);
  // The experience is paid before the death is reported, and the hero still takes the full 50 from
  // an attacker that is already dead.
  EXPECT_EQ(order,
            (vector<std::string>{"Enemy amount", "hero levelup", "Enemy died", "hero amount"}));
}

class MagicShield : public CombatScene {
 protected:
  // The shield is shared with the caller, so its remaining value can be read even after the hero
  // has dropped it.
  std::shared_ptr<Buff> GiveShield(float value) {
    auto shield = std::make_shared<Buff>(Buff::BUFF_MAGIC_SHIELD, 60, value, "shield");
    hero->AddBuff(shield);
    return shield;
  }
};

TEST_F(MagicShield, AbsorbsUntilUsedUpThenLetsTheRestThrough) {
  StartAll();
  hero->hp = 100;
  auto shield = GiveShield(30);

  EXPECT_FLOAT_EQ(hero->TakeDamage(20, false, 1, 0, nullptr), 0);
  EXPECT_FLOAT_EQ(shield->value, 10);
  EXPECT_FLOAT_EQ(hero->hp, 100);
  ASSERT_EQ(heard.size(), 1u);
  // A fully absorbed hit is still shown, as an amount of 0.
  EXPECT_FLOAT_EQ(heard[0].amount, 0);

  platform::Log::BeginCapture();
  // The remaining 10 points absorb part of the 25, and 15 get through.
  EXPECT_FLOAT_EQ(hero->TakeDamage(25, false, 1, 0, nullptr), 15);
  EXPECT_TRUE(platform::Log::Contains("Shield could not block any more damage, removing buff"));
  platform::Log::EndCapture();
  EXPECT_FLOAT_EQ(hero->hp, 85);
  EXPECT_TRUE(hero->buffs.empty());
  EXPECT_TRUE(heroBar->holders.empty());
  EXPECT_FALSE(hero->HasBuffActive(Buff::BUFF_MAGIC_SHIELD));
}

TEST_F(MagicShield, AShieldEqualToTheHitIsUsedUpAndTheHitDealsNothing) {
  StartAll();
  hero->hp = 100;
  GiveShield(20);
  EXPECT_FLOAT_EQ(hero->TakeDamage(20, false, 1, 0, nullptr), 0);
  EXPECT_FLOAT_EQ(hero->hp, 100);
  // A shield with exactly nothing left is removed at once, not at the next hit.
  EXPECT_TRUE(hero->buffs.empty());
}

TEST_F(MagicShield, OnlyTheFirstShieldAbsorbsAndItTakesTheMitigatedDamage) {
  StartAll();
  hero->hp = 100;
  auto first = GiveShield(100);
  auto second = GiveShield(100);
  // Set after the shields, because adding a buff rebuilds the stats and would put the armour back
  // to its base value.
  hero->armor = 100;
  hero->TakeDamage(100, false, 2, 0, nullptr);
  // Armour halves the 100 first, so the shield loses 50 and not 100.
  EXPECT_FLOAT_EQ(first->value, 50);
  EXPECT_FLOAT_EQ(second->value, 100);
}

}  // namespace
}  // namespace combat
