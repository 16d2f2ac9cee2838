/*
 * Drives a play-through as a chain of delayed calls. NewGame, or a Continue that takes a life,
 * leads to GoToFight, which schedules the HUD, the first SpawnEnemy and the level display.
 * EnemyDied saves the hero and schedules the next SpawnEnemy, which raises `level` and picks a
 * template by it. Retry can hand over to ResetSceneLogic, which calls back here to clear the
 * enemies and restore the menu view. `level`, STATE and the preferences carry progress between
 * these steps.
 */
#include "game/game.h"

#include <string>

#include "audio/background_audio.h"
#include "audio/interface_audio.h"
#include "combat/bosses/boss_mechanic.h"
#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "game/asset_holder.h"
#include "game/calculation_util.h"
#include "game/locator.h"
#include "game/reset_scene_logic.h"
#include "items/inventory.h"
#include "items/loot_table.h"
#include "lives/ad_logic.h"
#include "lives/life_logic.h"
#include "online/high_score_que.h"
#include "persistence/database_storage.h"
#include "persistence/sale_commit.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/window.h"
#include "spells/custom_invoker.h"
#include "spells/spell_logic.h"
#include "ui/ui_handler.h"

namespace game {
namespace {

using platform::Preferences;

// Where the hero stands in the menu view.
constexpr platform::Vec3 kHeroMenuPosition{-16.38f, -1.23f, 0};

combat::CharacterData* Hero() {
  return Locator::GetPlayerCharacterData();
}

// A component on the object tagged "GameLogic", or null.
template <class T>
T* OnGameLogic() {
  platform::GameObject* logic = Locator::GetGameLogic();
  return logic != nullptr ? logic->GetComponent<T>() : nullptr;
}

void RefreshInventory() {
  if (items::Inventory* inventory = Locator::GetInventory())
    inventory->UpdateInventoryWithNewItems();
}

void SetLayer(const platform::Handle<platform::UILayer>& layer, bool on) {
  if (platform::UILayer* l = layer.Get()) l->SetOn(on);
}

}  // namespace

// Invoke is given these names as strings, so a name changed here must change in GoToFight and
// EnemyDied as well.
void Game::Awake() {
  RegisterOperation("EnableHud", [this] { EnableHud(); });
  RegisterOperation("ShowLevel", [this] { ShowLevel(); });
  RegisterOperation("SpawnEnemy", [this] { SpawnEnemy(); });
}

void Game::Start() {
  // A missing key reads as 1, so an install without preferences takes the reset path. GoToFight
  // writes 0, after which the hero is loaded instead.
  const bool firstTime = Preferences::GetInt(FIRST_TIME, 1) == 1;
  if (firstTime) {
    ResetData();
  } else if (combat::CharacterData* hero = Hero()) {
    hero->Load(true);
  }
  RefreshInventory();
  RefreshSpellBar();
  ShowMenu();
  if (ui::UIHandler* handler = Locator::GetUIHandler()) handler->FirstTime(firstTime);
  paused = false;
  scene().runtime().clock().SetTimeScale(1);
}

void Game::ShowMenu() {
  SetLayer(hud, false);
  SetLayer(gameMenu, true);
}

void Game::NewGame() {
  ResetData();
  RefreshInventory();
  GoToFight();
  if (ui::UIHandler* handler = Locator::GetUIHandler()) handler->FirstTime(false);
}

// Works from memory towards disk: hp is filled after UpdateData so that it copies the maxHp
// standing at that point, and Save comes last so that it follows every change made here.
void Game::ResetData() {
  combat::CharacterData* hero = Hero();
  if (hero != nullptr) hero->Reset();
  if (items::Inventory* inventory = Locator::GetInventory()) inventory->Reset();
  if (spells::SpellLogic* spellLogic = Locator::GetSpellLogic()) {
    spellLogic->Reset();
    spellLogic->UpdateSlotsInfo();
    spellLogic->AssignAllSpellsToSlots();
  }
  Preferences::SetInt(HIGHEST_LEVEL, level);
  Preferences::SetInt(TUTORIAL_SPELL, 0);
  if (hero != nullptr) {
    hero->UpdateData();
    hero->hp = hero->maxHp;
  }
  persistence::DatabaseStorage().Save();
}

// Only a TakeLife that returns true leads to the fight; otherwise the menu stays and the dialog is
// offered.
void Game::Continue() {
  lives::LifeLogic* lifeLogic = OnGameLogic<lives::LifeLogic>();
  if (lifeLogic == nullptr) {
    platform::Log::Write("There is no lives logic, so a continue cannot spend a life.");
    return;
  }
  if (lifeLogic->TakeLife()) {
    GoToFight();
    return;
  }
  platform::Log::Write("You have no lives left, show dialog to play ad");
  audio::PlayInterfaceSound(audio::InterfaceAudio::kNoLives);
  if (platform::Window* dialog = noLivesLeftDialog.Get()) dialog->Show();
}

void Game::GoToFight() {
  STATE = FIGHT;
  if (audio::BackgroundAudio* music = Locator::GetBackgroundAudio()) music->PlayNewTrack();
  RefreshInventory();
  RefreshSpellBar();
  if (combat::CharacterData* hero = Hero()) hero->ClearBuffsAndStats();
  paused = false;
  scene().runtime().clock().SetTimeScale(1);
  // From here on the next Start loads the hero rather than resetting it, and PromptNewGame asks
  // before wiping.
  Preferences::SetInt(FIRST_TIME, 0);
  SetLayer(gameMenu, false);
  Invoke("EnableHud", 3);
  if (combat::CharacterMovement* movement = Locator::GetPlayerCharacterMovement()) {
    movement->SetTargetPosition(fightLocation.Get());
  }
  if (platform::Animator* camera = mainCamera.Get()) camera->SetTrigger("GoToFight");
  // Resumes at the last full ten: a record of 27 gives 20, and the first SpawnEnemy raises that to
  // 21. A record of 30 stays 30, so the first wave is 31.
  level = CalculationUtil::RoundDown(Preferences::GetInt(HIGHEST_LEVEL, 0));
  Invoke("SpawnEnemy", 3);
  Invoke("ShowLevel", 4);
}

void Game::RefreshSpellBar() {
  if (spells::SpellLogic* spellLogic = Locator::GetSpellLogic()) {
    spellLogic->UpdateSlotsInfo();
    spellLogic->AssignAllSpellsToSlots();
  }
}

void Game::Spell(const std::shared_ptr<spells::UISpellInfo>& spellInfo) {
  if (spells::CustomInvoker* invoker = Locator::GetInvoker()) invoker->CastSpell(spellInfo);
}

void Game::TestButton2() {
  items::LootTable::GenerateLoot(nullptr);
}

void Game::Sell(const items::UIItemInfo& m_ItemInfo) {
  platform::Log::Write("Selling item : " + m_ItemInfo.Name);
  combat::CharacterData* hero = Hero();
  if (hero == nullptr) {
    platform::Log::Write("There is no hero to take the price of " + m_ItemInfo.Name);
    return;
  }
  persistence::SellItems(*hero, {&m_ItemInfo});
  audio::PlayInterfaceSound(audio::InterfaceAudio::kCoins);
}

void Game::EnableHud() {
  SetLayer(hud, true);
}

void Game::EnemyDied(combat::CharacterData&) {
  combat::CharacterData* hero = Hero();
  if (hero == nullptr) return;
  hero->Save(false);
  // Only a new record is stored and queued for upload. With a record of 27, replaying waves 21 to
  // 27 changes nothing and 28 is the next to count.
  if (Preferences::GetInt(HIGHEST_LEVEL, 0) < level) {
    platform::Log::Write(
        "Highest level this player has reached " + std::to_string(level) +
        " Checking if we can send highscore : " + Preferences::GetString(PLAYER_NAME));
    Preferences::SetInt(HIGHEST_LEVEL, level);
    if (auto* queue = highscore ? highscore->GetComponent<online::HighScoreQue>() : nullptr) {
      queue->levelToBeUploaded = level;
      queue->CheckQue();
    }
  }
  // Scheduled even if other enemies still stand; SpawnEnemy checks the roster when its turn comes.
  Invoke("SpawnEnemy", spawnEnemyTimer);
}

void Game::PlayerDied() {
  if (platform::Window* dialog = retryDialog.Get()) dialog->Show();
}

// With the hero alive and the dialog still open, closing the dialog is enough and the fight goes
// on. In every other case, a missing hero or dialog included, the run returns to the menu.
void Game::Retry() {
  combat::CharacterData* hero = Hero();
  platform::Window* dialog = retryDialog.Get();
  if (hero != nullptr && hero->IsAlive() && dialog != nullptr && dialog->IsOpen()) {
    dialog->Hide();
    return;
  }
  if (lives::AdLogic* ads = OnGameLogic<lives::AdLogic>()) ads->RemoveListener();
  ResetSceneLogic().RetryGame();
}

void Game::ShowLevel() {
  if (ui::UIHandler* handler = Locator::GetUIHandler()) handler->SetLevelVisible(true);
}

// A call that falls due while an enemy is in the roster, or while the hero is missing or dead,
// does nothing, so overlapping delayed calls do not stack waves.
void Game::SpawnEnemy() {
  combat::CharacterData* hero = Hero();
  if (!Locator::GetEnemies().empty() || hero == nullptr || !hero->IsAlive()) return;
  // Raised before the template is chosen, because GetRandomEnemyTemplate reads it: 19 becomes 20
  // and asks for a boss, 20 becomes 21 and asks for an ordinary enemy.
  ++level;
  const platform::Template* source = GetRandomEnemyTemplate();
  if (source == nullptr) {
    // No enemy came, so the wave does not count; the next death or fight start retries.
    platform::Log::Write("There is no enemy template to spawn for wave " + std::to_string(level));
    --level;
    return;
  }
  // The state chooses the music: a boss wave has its own.
  STATE = level % 10 == 0 ? BOSS : FIGHT;
  platform::GameObject* spawn = spawnLocation.Get();
  const platform::Vec3 at = spawn != nullptr ? spawn->Position() : platform::Vec3{};
  platform::GameObject& enemy = scene().Instantiate(*source, at);
  platform::GameObject* stand = enemyFightLocation.Get();
  // Decided by the enemy's mechanics, not by the wave number, so a testEnemy with a mechanic walks
  // to the boss place on an ordinary wave too.
  if (bossFightLocation && !combat::MechanicsOf(enemy).empty()) stand = bossFightLocation.Get();
  if (auto* movement = enemy.GetComponent<combat::CharacterMovement>()) {
    movement->SetTargetPosition(stand);
  }
}

// testEnemy wins over the wave number. The pointer then refers into that member, so it must be
// used before testEnemy is changed or cleared.
const platform::Template* Game::GetRandomEnemyTemplate() {
  if (testEnemy) return &*testEnemy;
  AssetHolder* holder = Locator::GetAssetHolder();
  if (holder == nullptr) {
    platform::Log::Write("The playfield is missing; there are no enemy templates");
    return nullptr;
  }
  if (level % 10 == 0) return holder->GetBoss();
  if (ui::UIHandler* handler = Locator::GetUIHandler()) handler->SetUpBossUI(0);
  return holder->GetEnemy();
}

// GetEnemy returns the last of the roster, so among several enemies the hit lands on the one
// created latest.
float Game::DealDamgeToFirstEnemy(float amount, bool crit, int damageType, float penetration) {
  return DealDamgeToEnemy(Locator::GetEnemy(), amount, crit, damageType, penetration);
}

// The hero is passed to TakeDamage as the source, whoever calls. An object that is null or has no
// CharacterData yields 0.
float Game::DealDamgeToEnemy(platform::GameObject* enemy, float amount, bool crit, int damageType,
                             float penetration) {
  combat::CharacterData* target =
      enemy != nullptr ? enemy->GetComponent<combat::CharacterData>() : nullptr;
  if (target == nullptr) {
    platform::Log::Write("Could not find any enemy");
    return 0;
  }
  return target->TakeDamage(amount, crit, damageType, penetration, Locator::GetPlayer());
}

// GetEnemies returns a vector of its own, so destroying objects does not disturb the loop.
void Game::RemoveAllEnemies() {
  // The whole roster: a boss's minions and the boss itself go too, or they would wait in
  // the town and hold up the next fight's first wave.
  for (platform::GameObject* enemy : Locator::GetEnemies()) scene().Destroy(*enemy);
}

// A death on wave 27 leaves `level` at 20 for the menu; GoToFight later works it out again from
// the stored record.
void Game::ResetPlayerAndCameraLocation() {
  if (platform::GameObject* hero = Locator::GetPlayer()) hero->SetPosition(kHeroMenuPosition);
  if (combat::CharacterAnimation* animation = Locator::GetPlayerAnimation()) animation->Respawn();
  if (platform::Animator* camera = mainCamera.Get()) camera->SetTrigger("GoToMenu");
  level = CalculationUtil::RoundDown(level);
}

void Game::QuitGame() {
  scene().runtime().Quit();
}

void Game::SavePlayerName(const std::string& name) {
  Preferences::SetString(PLAYER_NAME, name);
}

void Game::PauseGame() {
  paused = true;
  scene().runtime().clock().SetTimeScale(0);
}

void Game::ResumeGame() {
  paused = false;
  scene().runtime().clock().SetTimeScale(1);
}

// Asks the clock rather than `paused`: at a scale other than 1 it resumes, so a slowed game goes
// to full speed.
void Game::TogglePause() {
  if (scene().runtime().clock().TimeScale() != 1) {
    ResumeGame();
  } else {
    PauseGame();
  }
}

}  // namespace game
