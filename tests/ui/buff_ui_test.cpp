/*
 * Checks how timed buffs run on the hero's buff bar, using the combat scene and its clock. Adding
 * a buff to the hero also puts a holder on heroBar, and runtime frames count it down. When its
 * time is up, the holder and the hero's record go and the hero's stats are recomputed. The tests
 * read these results from the bar, the hero and the captured log.
 */
#include "combat/combat_scene.h"
#include "platform/log.h"

namespace ui {
namespace {

using combat::Buff;
using std::make_shared;

class BuffBar : public combat::CombatScene {
 protected:
  BuffBar() {
    // The scene starts before the capture does, so what the start logs cannot satisfy a Contains
    // check.
    StartAll();
    platform::Log::BeginCapture();
  }
  ~BuffBar() override { platform::Log::EndCapture(); }

  // Returns the shared record itself, so a test can compare entries by identity when several buffs
  // have the same type.
  std::shared_ptr<Buff> Rage(float seconds, float value = 5) {
    auto buff = make_shared<Buff>(Buff::BUFF_STR, seconds, value, "rage");
    hero->AddBuff(buff);
    return buff;
  }
};

TEST_F(BuffBar, CountsDownAndEndsTheBuffInTheFirstFrameAtItsDuration) {
  Rage(10);
  ASSERT_EQ(heroBar->holders.size(), 1u);
  EXPECT_EQ(heroBar->holders[0].durationText, "10");
  EXPECT_EQ(heroBar->holders[0].buffIcon, "rage");
  EXPECT_FLOAT_EQ(hero->strength, 5);

  // Frames of binary fractions of a second keep the clock exact.
  runtime.Frame(1.0);
  EXPECT_EQ(heroBar->holders[0].durationText, "9");
  while (runtime.clock().GameTime() < 8.5) runtime.Frame(0.5);
  EXPECT_EQ(heroBar->holders[0].durationText, "2");  // 1.5 left: halves go to the even
  runtime.Frame(1.0);
  EXPECT_EQ(heroBar->holders[0].durationText, "0");  // 0.5 left
  runtime.Frame(0.25);
  // At 9.75 s the text already reads "0", yet the buff still holds. The next quarter second lands
  // exactly on 10 and ends it.
  EXPECT_EQ(heroBar->holders.size(), 1u);
  EXPECT_FLOAT_EQ(hero->strength, 5);
  runtime.Frame(0.25);
  EXPECT_TRUE(heroBar->holders.empty());
  EXPECT_TRUE(hero->buffs.empty());
  EXPECT_FLOAT_EQ(hero->strength, 0);  // the hero was recomputed
  EXPECT_TRUE(platform::Log::Contains("Found buff to remove with id : 0"));
}

TEST_F(BuffBar, TimeStandsStillWhileThePauseLasts) {
  Rage(10);
  runtime.Advance(4);
  runtime.clock().SetTimeScale(0);
  runtime.Advance(30);
  EXPECT_EQ(heroBar->holders.size(), 1u);
  EXPECT_EQ(heroBar->holders[0].durationText, "6");
  runtime.clock().SetTimeScale(1);
  // 4 s before the pause plus 5.9 s after it make 9.9 of the 10 s, and the next 0.2 s passes the
  // end.
  runtime.Advance(5.9);
  EXPECT_EQ(heroBar->holders.size(), 1u);
  runtime.Advance(0.2);
  EXPECT_TRUE(heroBar->holders.empty());
}

TEST_F(BuffBar, ABuffAddedDuringAPauseStartsCountingOnResume) {
  runtime.Advance(2);
  runtime.clock().SetTimeScale(0);
  Rage(3);
  runtime.Advance(10);
  runtime.clock().SetTimeScale(1);
  runtime.Advance(2.9);
  EXPECT_EQ(heroBar->holders.size(), 1u);
  runtime.Advance(0.2);
  EXPECT_TRUE(heroBar->holders.empty());
}

// Both one-second buffs are due in the same frame, but one frame ends just one. The second goes
// first, leaving 5 + 100 = 105 strength, and the next frame ends the first.
TEST_F(BuffBar, BuffsDueInTheSameFrameEndOnePerFrameTheLaterListedFirst) {
  auto first = Rage(1, 5);
  auto second = Rage(1, 7);
  auto lasting = Rage(30, 100);
  runtime.Advance(1.0);
  EXPECT_EQ(hero->buffs, (std::vector<std::shared_ptr<Buff>>{first, lasting}));
  EXPECT_FLOAT_EQ(hero->strength, 105);
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(hero->buffs, (std::vector<std::shared_ptr<Buff>>{lasting}));
  EXPECT_EQ(heroBar->holders.size(), 1u);
}

TEST_F(BuffBar, RemovingByTypeTakesTheLastEntryOfThatTypeWhateverRecordIsPassed) {
  auto shieldA = make_shared<Buff>(Buff::BUFF_MAGIC_SHIELD, 30, 10, "shield");
  auto shieldB = make_shared<Buff>(Buff::BUFF_MAGIC_SHIELD, 30, 10, "shield");
  hero->AddBuff(shieldA);
  Rage(30);
  hero->AddBuff(shieldB);
  Rage(30);
  // The record passed is a new one with another duration and value, so only its type can match.
  // The bar holds shieldA, rage, shieldB, rage; shieldB goes, from the bar and from the hero's
  // buffs.
  heroBar->RemoveBuffFromUI(Buff(Buff::BUFF_MAGIC_SHIELD, 1, 0, ""));
  EXPECT_TRUE(platform::Log::Contains("RemoveBuffFromUI called with buff : 5"));
  ASSERT_EQ(heroBar->holders.size(), 3u);
  EXPECT_EQ(heroBar->holders[0].buff, shieldA);
  EXPECT_EQ(hero->buffs.size(), 3u);
  EXPECT_EQ(hero->buffs[0], shieldA);
}

TEST_F(BuffBar, AnEnemysDebuffEndsOnItsOwnBarAndOnlyRecomputesTheHero) {
  combat::CharacterData& enemy = AddEnemy();
  StartAll();
  auto& enemyBar = *enemy.gameObject().GetComponent<BuffUI>();
  enemyBar.AddBuffToUI(make_shared<Buff>(Buff::DEBUFF_BURN, 6, 0, "burn"));
  enemy.armor = 50;
  // No buff backs this 99, so a recompute brings it back to 0. The enemy's hand-set armor staying
  // at 50 shows that the enemy was left alone.
  hero->strength = 99;
  runtime.Advance(6.1);
  EXPECT_TRUE(enemyBar.holders.empty());
  EXPECT_FLOAT_EQ(hero->strength, 0);
  EXPECT_FLOAT_EQ(enemy.armor, 50);
}

TEST_F(BuffBar, ClearingTheBarLeavesTheBuffs) {
  Rage(30);
  Rage(30);
  // Clears the holders alone: both rage buffs stay on the hero with no entry on the bar.
  heroBar->RemoveAllFromUI();
  EXPECT_TRUE(heroBar->holders.empty());
  EXPECT_EQ(hero->buffs.size(), 2u);
  heroBar->RemoveBuff(0);  // nothing left to end: logged, no effect
  EXPECT_TRUE(platform::Log::Contains("The buff bar has no entry 0 to remove"));
  EXPECT_EQ(hero->buffs.size(), 2u);
}

}  // namespace
}  // namespace ui
