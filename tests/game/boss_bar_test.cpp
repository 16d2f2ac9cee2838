/*
 * Checks that the boss health bar stays hidden in an ordinary wave, shows the enemy's name and
 * share of health in a boss wave, and hides again after the kill.
 */
#include <gtest/gtest.h>

#include "game/fight_scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "ui/boss_health_bar.h"

namespace game {
namespace {

class BossBarTest : public testing_support::FightScene {
 protected:
  ui::BossHealthBar& Bar() { return *Locator::GetGameLogic()->GetComponent<ui::BossHealthBar>(); }
};

TEST_F(BossBarTest, TheBossesBarWithItsNameShowsOnlyWhileABossFights) {
  ButtonNamed("NewGameButton").Press();
  Advance(3.5);
  ASSERT_NE(Enemy(), nullptr);
  EXPECT_FALSE(Bar().root->activeSelf()) << "an ordinary wave has no boss bar";

  // The enemy stays the same; raising the level alone turns its fight into a boss fight for the
  // bar.
  Game().level = 10;
  // Expects a fill of 0.25, which neither a full nor an empty bar would match.
  Enemy()->hp = Enemy()->maxHp / 4;
  Advance(0.1);
  ASSERT_TRUE(Bar().root->activeSelf());
  EXPECT_EQ(Bar().name->text, Locator::GetFirstEnemy()->name());
  EXPECT_NEAR(Bar().bar->fillAmount, Enemy()->hp / Enemy()->maxHp, 1e-5);
  EXPECT_GT(Bar().bar->rect.w, 340) << "a bar across the middle of the top";
  EXPECT_LT(Bar().bar->rect.y, 120);

  KillEnemy();
  Advance(0.1);
  EXPECT_FALSE(Bar().root->activeSelf());
}

}  // namespace
}  // namespace game
