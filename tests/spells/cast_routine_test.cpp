/*
 * Checks when a cast takes effect: at once, after a cast time or in ticks, and what a pause, a
 * dead target or a second cast does to it. Each test grants a spell, casts it through the invoker
 * and lets scene time pass in steps that stop just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "spells/spell_scene.h"

namespace spells {
namespace {

using CastRoutineTest = SpellScene;

// Burn: an instant cast of three ticks of Magic(8), 2 s apart.
TEST_F(CastRoutineTest, AnInstantTickingSpellNeverHitsInTheFrameOfTheCast) {
  combat::CharacterData& enemy = Target();
  const float full = enemy.hp;
  invoker->CastSpell(Grant("Burn"));
  EXPECT_FLOAT_EQ(enemy.hp, full);
  Pass(1.9);
  EXPECT_FLOAT_EQ(enemy.hp, full);
  Pass(0.2);
  EXPECT_FLOAT_EQ(enemy.hp, full - Magic(8));
  // By 6.1 s the ticks at 2, 4 and 6 s have hit. The four seconds after that show that there is no
  // fourth.
  Pass(4);
  EXPECT_FLOAT_EQ(enemy.hp, full - 3 * Magic(8));
  Pass(4);
  EXPECT_FLOAT_EQ(enemy.hp, full - 3 * Magic(8));
}

TEST_F(CastRoutineTest, AnInstantSpellWithoutTicksActsAtOnce) {
  hero->hp = 10;
  invoker->CastSpell(Grant("Rebirth"));
  EXPECT_FLOAT_EQ(hero->hp, hero->maxHp);
}

// Fireball: Magic(30) after a 1.9 s cast.
TEST_F(CastRoutineTest, PausingHoldsACastTimeSpell) {
  combat::CharacterData& enemy = Target();
  const float full = enemy.hp;
  invoker->CastSpell(Grant("Fireball"));
  Pass(1);
  runtime.clock().SetTimeScale(0);
  Pass(5);
  EXPECT_FLOAT_EQ(enemy.hp, full);
  runtime.clock().SetTimeScale(1);
  // The 5 s of pause do not count: the cast has run for 1 + 0.8 = 1.8 s here, and the next 0.2 s
  // carry it past 1.9 s.
  Pass(0.8);
  EXPECT_FLOAT_EQ(enemy.hp, full);
  Pass(0.2);
  EXPECT_FLOAT_EQ(enemy.hp, full - Magic(30));
}

TEST_F(CastRoutineTest, BurnKeepsItsTargetAndFindsNoneOnceTheCorpseIsGone) {
  combat::CharacterData& first = Target("First");
  const auto burn = Grant("Burn");
  invoker->CastSpell(burn);
  const auto* shown = first.gameObject().GetComponent<ui::BuffUI>();
  ASSERT_EQ(shown->holders.size(), 1u);
  EXPECT_EQ(shown->holders[0].buff->buffType, combat::Buff::DEBUFF_BURN);
  // Three ticks 2 s apart make the 6 s of the shown debuff.
  EXPECT_FLOAT_EQ(shown->holders[0].buff->duration, 6);

  combat::CharacterData& second = Target("Second");
  const float secondFull = second.hp;
  Pass(2.1);
  EXPECT_FLOAT_EQ(first.hp, first.maxHp - Magic(8));
  // One hit point and a blow of 10 make sure the target dies before its object is removed.
  first.hp = 1;
  first.TakeDamage(10, false, 1, 0, heroObject);
  scene().Destroy(first.gameObject());
  platform::Log::BeginCapture();
  Pass(4);
  EXPECT_TRUE(platform::Log::Contains("Could not find any enemy"));
  platform::Log::EndCapture();
  // The remaining ticks do not jump to the other enemy, although it was there when they came due.
  EXPECT_FLOAT_EQ(second.hp, secondFull);
}

TEST_F(CastRoutineTest, TwoCastsOfOneRecordRunSideBySide) {
  combat::CharacterData& enemy = Target();
  const float full = enemy.hp;
  const auto burn = Grant("Burn");
  invoker->CastSpell(burn);
  Pass(1);
  invoker->CastSpell(burn);
  // The casts tick at 2, 4, 6 s and at 3, 5, 7 s. At 7.05 s all six have hit, so the second cast
  // neither replaced nor restarted the first.
  Pass(6.05);
  EXPECT_FLOAT_EQ(enemy.hp, full - 6 * Magic(8));
}

}  // namespace
}  // namespace spells
