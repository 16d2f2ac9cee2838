/*
 * Plays a real fight and checks the rows the recorder writes when a wave ends by a kill or by the
 * hero's death. Run() moves the scene and shows the recorder each frame, so a row appears only
 * once a frame has followed the blow that ended the wave.
 */
#include "sim/wave_recorder.h"

#include <gtest/gtest.h>

#include "game/fight_scene.h"
#include "items/ui_item_database.h"

namespace sim {
namespace {

// The real scene with the recorder watching it after every frame.
class WaveRecorderTest : public testing_support::FightScene {
 protected:
  // The recorder must see each frame after the scene has moved, together with the cast counts the
  // test keeps.
  void Run(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      runtime.Frame(1.0 / 60);
      recorder.AfterFrame(runtime, casts);
    }
  }
  // The highest ID, or 0 for an empty database. Comparing it before and after a kill tells whether
  // an item dropped.
  static int NewestItemId() {
    int newest = 0;
    for (const auto& item : items::UIItemDatabase::Instance().items) {
      newest = std::max(newest, item->ID);
    }
    return newest;
  }

  std::map<std::string, int> casts;
  WaveRecorder recorder;
};

TEST_F(WaveRecorderTest, AKillAndADeathEachCloseTheirWave) {
  ButtonNamed("NewGameButton").Press();
  Run(3.2);
  ASSERT_NE(Enemy(), nullptr);
  const float heroHp = Hero().hp;
  casts["Blast"] = 2;  // cast while the enemy walks in
  const int itemsBefore = NewestItemId();
  KillEnemy();
  Run(0.05);
  ASSERT_EQ(recorder.Rows().size(), 1u);
  const WaveRow& kill = recorder.Rows()[0];
  EXPECT_EQ(kill.wave, 1);
  EXPECT_EQ(kill.life, 1);
  EXPECT_FALSE(kill.boss);
  EXPECT_FALSE(kill.enemy.empty());
  EXPECT_EQ(kill.deaths, 0);
  EXPECT_FLOAT_EQ(kill.hpStart, heroHp);
  EXPECT_GT(kill.fightSeconds, 0) << "it never reached its position: counted from its arrival";
  EXPECT_LT(kill.fightSeconds, 0.5);
  EXPECT_GE(kill.damageDealt, 1e6) << "the killing blow counts in full";
  EXPECT_NEAR(kill.damageTaken, heroHp - Hero().hp, 1e-3);
  EXPECT_GT(kill.enemyEhp, 0);
  EXPECT_EQ(kill.casts, (std::map<std::string, int>{{"Blast", 2}}));
  // The kill may or may not drop an item, so the row is held to what the database shows.
  EXPECT_EQ(kill.drop.find("item:") != std::string::npos, NewestItemId() > itemsBefore);
  EXPECT_EQ(recorder.HighestCleared(), 1);

  Run(2.2);  // the next spawn
  ASSERT_NE(Enemy(), nullptr);
  Hero().TakeDamage(1e6f, false, 1, 0, game::Locator::GetEnemy());
  Run(0.05);
  ASSERT_EQ(recorder.Rows().size(), 2u);
  const WaveRow& death = recorder.Rows()[1];
  EXPECT_EQ(death.wave, 2);
  EXPECT_EQ(death.deaths, 1);
  EXPECT_EQ(death.hpEnd, 0);
  EXPECT_GE(death.damageTaken, 1e6);
  EXPECT_EQ(recorder.Deaths(), 1);
  // Dying on wave 2 closes its row but does not clear the wave.
  EXPECT_EQ(recorder.HighestCleared(), 1);
}

}  // namespace
}  // namespace sim
