/*
 * Checks that an enemy's health bar follows its hit points and goes away on death. The fixture
 * hangs a bar and a background under the enemy and names them in the HealthBar fields. Damage and
 * healing reach the bar in the next frame, so each test runs one before looking.
 */
#include <nlohmann/json.hpp>

#include "combat/combat_scene.h"
#include "platform/template.h"
#include "platform/widgets/progress_bar.h"
#include "ui/health_bar.h"

namespace ui {
namespace {

class HealthBars : public combat::CombatScene {
 protected:
  // An enemy with a bar child and a background child, named in the health bar's fields.
  combat::CharacterData& EnemyWithBar() {
    combat::CharacterData& enemy = AddEnemy();
    platform::GameObject& object = enemy.gameObject();
    bar = &scene().CreateObject("Bar", "Untagged", &object).AddComponent<platform::ProgressBar>();
    back = &scene().CreateObject("Back", "Untagged", &object);
    // The fields refer to the children by name, so the names must match those of the objects
    // created above.
    object.AddComponent<HealthBar>().ReadFields({{"healthBar", "Bar"}, {"background", "Back"}});
    return enemy;
  }

  platform::ProgressBar* bar = nullptr;
  platform::GameObject* back = nullptr;
};

TEST_F(HealthBars, TheBarFollowsTheHitPointFraction) {
  combat::CharacterData& enemy = EnemyWithBar();
  StartAll();
  EXPECT_FLOAT_EQ(bar->fillAmount, 1);
  enemy.TakeDamage(enemy.maxHp / 4, false, 1, 0, nullptr);
  runtime.Frame(0.1);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.75f);
  // Heals a full maxHp with just a quarter missing; the fill must stop at 1.
  enemy.Heal(enemy.maxHp);
  runtime.Frame(0.1);
  EXPECT_FLOAT_EQ(bar->fillAmount, 1);
}

TEST_F(HealthBars, DeathRemovesTheBarAndItsBackground) {
  combat::CharacterData& enemy = EnemyWithBar();
  StartAll();
  // Handles are needed here because the raw bar and back pointers dangle once death has removed
  // the objects.
  const platform::Handle<platform::ProgressBar> shownBar = bar;
  const platform::Handle<platform::GameObject> shownBack = back;
  enemy.TakeDamage(enemy.maxHp, false, 1, 0, nullptr);
  runtime.Frame(0.1);
  EXPECT_FALSE(shownBar);
  EXPECT_FALSE(shownBack);
  EXPECT_TRUE(enemy.gameObject().Alive());
}

}  // namespace
}  // namespace ui
