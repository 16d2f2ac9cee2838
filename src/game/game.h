#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/template.h"

namespace combat {
class CharacterData;
}
namespace spells {
class UISpellInfo;
}
namespace items {
class UIItemInfo;
}
namespace platform {
class Animator;
class UILayer;
class Window;
}  // namespace platform

namespace game {

// The one controller of a play-through, on the object tagged "GameLogic": scene start,
// the fight from the menu, one enemy per wave on delayed calls (a boss every tenth),
// deaths, the return to the menu, pause, and the damage entry points of spells.
// The wave number `level` is the player's score; it is not the hero's character level.
class Game : public platform::Component {
 public:
  // Preference keys.
  static constexpr const char* HIGHEST_LEVEL = "highest_level";
  static constexpr const char* FIRST_TIME = "FIRST_TIME";
  static constexpr const char* TUTORIAL_SPELL = "tutorial_spell";
  static constexpr const char* PLAYER_NAME = "player_name";
  // Values of STATE.
  static constexpr int TOWN = 0;
  static constexpr int FIGHT = 1;
  static constexpr int BOSS = 2;

  platform::Handle<platform::Window> retryDialog;
  platform::Handle<platform::Window> noLivesLeftDialog;
  // Where new enemies appear, where the hero fights, where a new enemy walks to, and
  // where a boss (an enemy with a mechanic) walks to instead when the playfield names
  // such a place: farther off, so that what its mechanics send shows on the ground
  // between it and the hero. Handed over by the playfield's AssetBundleReferenceHandler.
  platform::Handle<platform::GameObject> spawnLocation;
  platform::Handle<platform::GameObject> fightLocation;
  platform::Handle<platform::GameObject> enemyFightLocation;
  platform::Handle<platform::GameObject> bossFightLocation;
  platform::Handle<platform::UILayer> hud;
  platform::Handle<platform::UILayer> gameMenu;
  // The camera's animation controller: "GoToFight" and "GoToMenu" pan it.
  platform::Handle<platform::Animator> mainCamera;
  // Carries the leaderboard's upload queue (HighScoreQue).
  platform::Handle<platform::GameObject> highscore;
  int level = 0;
  bool paused = false;
  float spawnEnemyTimer = 2;
  int STATE = TOWN;
  // When set, every wave spawns this template (a testing aid).
  std::optional<platform::Template> testEnemy;

  void Awake() override;
  void Start() override;

  void ShowMenu();
  void NewGame();
  void ResetData();
  void Continue();
  void GoToFight();
  void EnableHud();
  void EnemyDied(combat::CharacterData& enemyData);
  void PlayerDied();
  void Retry();
  void ShowLevel();
  // Casts the spell through the factory (the action bar has tested it).
  void Spell(const std::shared_ptr<spells::UISpellInfo>& spellInfo);
  void SpawnEnemy();
  // The template for the current (already raised) level: a boss every tenth wave.
  const platform::Template* GetRandomEnemyTemplate();
  float DealDamgeToFirstEnemy(float amount, bool crit, int damageType, float penetration);
  float DealDamgeToEnemy(platform::GameObject* enemy, float amount, bool crit, int damageType,
                         float penetration);
  // Destroys every enemy of the roster (a boss with its minions).
  void RemoveAllEnemies();
  void ResetPlayerAndCameraLocation();
  void QuitGame();
  // A loot roll without an enemy (a testing aid).
  void TestButton2();
  // The hero gains the item's price and the item leaves the item table, both kept on
  // disk together (persistence::SellItems).
  void Sell(const items::UIItemInfo& m_ItemInfo);
  void SavePlayerName(const std::string& name);
  void PauseGame();
  void ResumeGame();
  void TogglePause();

 private:
  // The action bar drawn again from the spell table.
  void RefreshSpellBar();
};

}  // namespace game
