/*
 * Plays the fight scene through the Game object, from the menu of a first run to waves, bosses,
 * death, retry and pause. A test presses a named button or calls Game directly, moves time on with
 * Advance, then reads the hero, the current enemy and the stored Preferences. Stored values such
 * as the highest level must be written before Continue, which starts from them. Timed events are
 * checked shortly before or after they fall due, so changing a delay in the game means changing
 * the steps here.
 */
#include <gtest/gtest.h>

#include "combat/bosses/boss_mechanic.h"
#include "combat/character_movement.h"
#include "game/asset_holder.h"
#include "game/fight_scene.h"
#include "platform/log.h"
#include "platform/widgets/modal_box.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/window.h"
#include "ui/ui_handler.h"

namespace game {
namespace {

using platform::Preferences;

class GameTest : public testing_support::FightScene {};

TEST_F(GameTest, SceneStartShowsTheMenuOfAFirstRun) {
  EXPECT_EQ(Game().STATE, Game::TOWN);
  EXPECT_TRUE(Game().gameMenu->IsOn());
  EXPECT_FALSE(Game().hud->IsOn());
  EXPECT_EQ(Hero().level, 1);
  EXPECT_EQ(Hero().hp, Hero().maxHp);
  // The default of -1 tells a stored 0 from a missing key, so this passes only if 0 was really
  // written.
  EXPECT_EQ(Preferences::GetInt(Game::HIGHEST_LEVEL, -1), 0);
}

TEST_F(GameTest, NewGameFollowsTheWaveTimeline) {
  ButtonNamed("NewGameButton").Press();
  EXPECT_EQ(Game().STATE, Game::FIGHT);
  EXPECT_FALSE(Game().gameMenu->IsOn());
  // The default of 1 would fail the check, so starting the game must have stored the 0.
  EXPECT_EQ(Preferences::GetInt(Game::FIRST_TIME, 1), 0);
  // The steps of 2.9 and 0.2 stand on both sides of the three-second mark at which the hud and the
  // first enemy appear.
  Advance(2.9);
  EXPECT_FALSE(Game().hud->IsOn());
  EXPECT_EQ(Enemy(), nullptr);
  Advance(0.2);
  EXPECT_TRUE(Game().hud->IsOn());
  ASSERT_NE(Enemy(), nullptr);
  EXPECT_EQ(Game().level, 1);
  EXPECT_EQ(Enemy()->level, 1);
  EXPECT_FALSE(Locator::GetUIHandler()->levelVisible);
  Advance(1);
  EXPECT_TRUE(Locator::GetUIHandler()->levelVisible);
}

TEST_F(GameTest, WavesStartFromTheHighestLevelBroughtDownToTen) {
  struct Case {
    int highest, firstWave;
  };
  // Integer division cuts the stored level to its ten and the first spawn adds one: 27 gives 20
  // and wave 21, 30 stays 30 and gives wave 31, 0 gives wave 1.
  for (const Case c : {Case{27, 21}, Case{30, 31}, Case{29, 21}, Case{0, 1}}) {
    Preferences::SetInt(Game::HIGHEST_LEVEL, c.highest);
    Game().Continue();
    EXPECT_EQ(Game().level, c.highest / 10 * 10) << c.highest;
    Advance(3.1);
    ASSERT_NE(Enemy(), nullptr);
    EXPECT_EQ(Enemy()->level, c.firstWave) << c.highest;
    // An enemy left standing would block the next case's spawn, and its removal needs the frame
    // time that follows.
    Game().RemoveAllEnemies();
    Advance(0.1);
    Game().ResetPlayerAndCameraLocation();
  }
}

TEST_F(GameTest, EveryTenthWaveIsABossAndTheHighestLevelOnlyRises) {
  // 28 lies inside the run of waves, so the stored level has to stay at 28 through wave 28 and
  // then rise to 29 and 30.
  Preferences::SetInt(Game::HIGHEST_LEVEL, 28);
  Game().Continue();
  Advance(3.1);
  for (int wave = 21; wave <= 30; ++wave) {
    ASSERT_NE(Enemy(), nullptr) << wave;
    EXPECT_EQ(Enemy()->level, wave);
    // A boss is told from an ordinary enemy by having at least one mechanic.
    const bool boss = !combat::MechanicsOf(*Locator::GetEnemy()).empty();
    EXPECT_EQ(boss, wave == 30) << Locator::GetEnemy()->name();
    // Refilled before each kill, because damage adding up over ten waves could kill the hero, and
    // a dead hero stops the spawns.
    Hero().hp = Hero().maxHp;
    KillEnemy();
    EXPECT_EQ(Preferences::GetInt(Game::HIGHEST_LEVEL), std::max(28, wave));
    // The next enemy comes 2 s after a death, so 2.1 s lands just past it.
    Advance(2.1);
  }
}

TEST_F(GameTest, ASpawnWaitsWhileAnEnemyIsPresentOrTheHeroIsDead) {
  Game().NewGame();
  Advance(3.1);
  ASSERT_NE(Enemy(), nullptr);
  // The refused spawn must not count as a wave either, so the level is checked along with the
  // number of enemies.
  Game().SpawnEnemy();
  EXPECT_EQ(Locator::GetEnemies().size(), 1u);
  EXPECT_EQ(Game().level, 1);
  Game().RemoveAllEnemies();
  Advance(0.1);
  // The field is empty by now, which leaves the dead hero as the reason for the refusal.
  Hero().hp = 0;
  Game().SpawnEnemy();
  EXPECT_TRUE(Locator::GetEnemies().empty());
  EXPECT_EQ(Game().level, 1);
}

TEST_F(GameTest, TheTestEnemySpawnsOnEveryWave) {
  // Once set, testEnemy replaces the normal choice, even on wave 10 where a boss would be due.
  Game().testEnemy = *Locator::GetAssetHolder()->GetEnemy();
  Game().Continue();
  Advance(3.1);
  Game().level = 9;  // the next wave is a boss wave
  KillEnemy();
  Advance(2.1);
  ASSERT_NE(Enemy(), nullptr);
  EXPECT_EQ(Enemy()->level, 10);
  EXPECT_EQ(Locator::GetEnemy()->name(), Game().testEnemy->name);
}

TEST_F(GameTest, ABossWalksToItsOwnPlaceWhenThePlayfieldHasOne) {
  const platform::Handle<platform::GameObject> bossPlace = Game().bossFightLocation;
  ASSERT_TRUE(bossPlace);
  struct Case {
    bool boss;
    bool place;
    bool toBossPlace;
  };
  // The boss place is used only when both conditions hold. An ordinary enemy ignores it, and a
  // boss without one falls back to enemyFightLocation.
  for (const Case c :
       {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    const game::AssetHolder& holder = *Locator::GetAssetHolder();
    Game().testEnemy = c.boss ? holder.bosses.front() : holder.enemies.front();
    Game().bossFightLocation = c.place ? bossPlace : platform::Handle<platform::GameObject>();
    Game().SpawnEnemy();
    ASSERT_NE(Enemy(), nullptr);
    const platform::GameObject* target =
        Locator::GetEnemy()->GetComponent<combat::CharacterMovement>()->TargetPosition.Get();
    EXPECT_EQ(target, c.toBossPlace ? bossPlace.Get() : Game().enemyFightLocation.Get())
        << c.boss << c.place;
    Game().RemoveAllEnemies();
    Advance(0.1);
  }
}

TEST_F(GameTest, DeathOpensTheRetryDialogAndRetryReturnsToTheMenu) {
  Preferences::SetInt(Game::HIGHEST_LEVEL, 23);
  Game().Continue();
  Advance(3.1);
  Hero().TakeDamage(1e6f, false, 1, 0, game::Locator::GetEnemy());
  EXPECT_TRUE(Game().retryDialog->IsOpen());
  Advance(1);
  ButtonNamed("RetryButton").Press();
  EXPECT_FALSE(Game().retryDialog->IsOpen());
  EXPECT_TRUE(Game().gameMenu->IsOn());
  EXPECT_FALSE(Game().hud->IsOn());
  // The first spawn had raised the level to 21, and Retry brings it back to the start of that ten.
  EXPECT_EQ(Game().level, 20);
  EXPECT_EQ(Hero().hp, Hero().maxHp);
  EXPECT_EQ(Locator::GetPlayer()->Position(), (platform::Vec3{-16.38f, -1.23f, 0}));
  Advance(0.1);
  EXPECT_TRUE(Locator::GetEnemies().empty());

  // A new game from here writes the brought-down wave as the highest level.
  Game().NewGame();
  EXPECT_EQ(Preferences::GetInt(Game::HIGHEST_LEVEL), 20);
}

TEST_F(GameTest, WithASavedHeroNewGameAsksFirstAndCancelKeepsTheHero) {
  // A cleared first-time flag makes the button ask; in a first run the same button starts the
  // fight at once.
  Preferences::SetInt(Game::FIRST_TIME, 0);
  // Level 7 marks the old hero: it must survive Cancel and turn into 1 after the confirmation.
  Hero().level = 7;
  platform::ModalBox& box = *platform::ModalBox::Find(runtime.scene());
  ButtonNamed("NewGameButton").Press();
  ASSERT_TRUE(box.IsOpen());
  EXPECT_TRUE(box.IsModal());
  EXPECT_EQ(box.text->text, "Start over? Your hero, items and spells will be lost.");
  EXPECT_EQ(box.cancelButton->caption, "Cancel");
  EXPECT_EQ(Game().STATE, Game::TOWN);

  box.cancelButton->Press();
  EXPECT_FALSE(box.IsOpen());
  EXPECT_EQ(Hero().level, 7);
  EXPECT_EQ(Game().STATE, Game::TOWN);

  ButtonNamed("NewGameButton").Press();
  box.confirmButton->Press();
  EXPECT_EQ(Hero().level, 1);
  EXPECT_EQ(Game().STATE, Game::FIGHT);
}

TEST_F(GameTest, RetryWithALivingHeroOnlyClosesTheDialog) {
  // The dialog is opened by hand while the hero lives, so Retry has no death to recover from and
  // leaves the level alone.
  Game().retryDialog->Show();
  Game().Retry();
  EXPECT_FALSE(Game().retryDialog->IsOpen());
  EXPECT_EQ(Game().level, 0);
}

TEST_F(GameTest, PauseStopsTheClockAndToggleResumesFromAnyOtherScale) {
  Game().PauseGame();
  EXPECT_TRUE(Game().paused);
  EXPECT_EQ(runtime.clock().TimeScale(), 0);
  Game().TogglePause();
  EXPECT_EQ(runtime.clock().TimeScale(), 1);
  // Half speed is neither stopped nor normal, and the toggle goes to 1 from there instead of
  // pausing.
  runtime.clock().SetTimeScale(0.5f);
  Game().TogglePause();
  EXPECT_EQ(runtime.clock().TimeScale(), 1);
  EXPECT_FALSE(Game().paused);
}

TEST_F(GameTest, DamageWithoutAnEnemyIsLoggedAndDealsNothing) {
  platform::Log::BeginCapture();
  EXPECT_EQ(Game().DealDamgeToFirstEnemy(10, false, 2, 0), 0);
  EXPECT_TRUE(platform::Log::Contains("Could not find any enemy"));
  platform::Log::EndCapture();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// One whole wave on the real scene: the enemy walks in, both sides trade blows, the
// enemy dies and gives its experience, its corpse goes 1.25 s later and the next enemy
// comes 2 s after the death.
TEST_F(GameTest, AWaveRunsFromSpawnToTheNextSpawn) {
  Game().NewGame();
  // Just past the spawn at 3 s, so the enemy is still walking to its place.
  Advance(3.05);
  combat::CharacterData* enemy = Enemy();
  ASSERT_NE(enemy, nullptr);
  EXPECT_FALSE(enemy->isInPosition);
  const float heroHp = Hero().hp;
  const float award = enemy->xp;
  EXPECT_EQ(award, 110);  // 100 + 10 × wave 1
  // Tough enough to trade blows with the starting sword, which fells it at one stroke.
  enemy->hp = 60;

  // The handle turns false when the object is destroyed. The raw enemy pointer cannot tell that
  // and must not be read after the corpse is gone.
  platform::Handle<platform::GameObject> first(Locator::GetEnemy());
  double deathTime = -1;
  // Allows 3600 frames, one minute of game time, and ends on the frame in which the enemy dies, so
  // the delays below count from the death.
  for (int frame = 0; frame < 60 * 60 && deathTime < 0; ++frame) {
    runtime.Frame(1.0 / 60);
    if (!enemy->IsAlive()) deathTime = runtime.clock().GameTime();
  }
  ASSERT_GT(deathTime, 0) << "the hero should win the first wave";
  EXPECT_TRUE(enemy->isInPosition);
  EXPECT_LT(Hero().hp, heroHp) << "the enemy should have landed blows";
  EXPECT_EQ(Hero().level, 2);  // 110 experience is exactly the first level's need
  EXPECT_EQ(Hero().xp, 0);

  // Total time after the death: 1.2 s with the corpse, 1.3 s without it, 1.8 s still with no
  // enemy, 2.05 s with the next one.
  Advance(1.2);
  EXPECT_TRUE(first) << "the corpse stays until 1.25 s after the death";
  Advance(0.1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(Locator::GetEnemies().empty());
  Advance(0.5);
  EXPECT_EQ(Enemy(), nullptr);
  Advance(0.25);
  ASSERT_NE(Enemy(), nullptr) << "the next enemy comes 2 s after the death";
  EXPECT_EQ(Enemy()->level, 2);
}

}  // namespace
}  // namespace game
