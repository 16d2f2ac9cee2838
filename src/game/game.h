#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/template.h"

namespace combat {
class CharacterData;
}

namespace game {

// The one controller of a play-through, on the object tagged "GameLogic": scene start,
// the fight from the menu, one enemy per wave on delayed calls (a boss every tenth),
// deaths, the return to the menu, pause, and the damage entry points of spells.
// The wave number `level` is the player's score; it is not the hero's character level.
class Game : public platform::Component {
 public:
  static constexpr const char* HIGHEST_LEVEL = "highest_level";
  static constexpr const char* FIRST_TIME = "FIRST_TIME";
  static constexpr const char* TUTORIAL_SPELL = "tutorial_spell";
  static constexpr const char* PLAYER_NAME = "player_name";
  static constexpr int TOWN = 0;
  static constexpr int FIGHT = 1;
  static constexpr int BOSS = 2;

  // Where new enemies appear, where the hero fights, where a new enemy walks to.
  // Handed over by the playfield's AssetBundleReferenceHandler.
  platform::Handle<platform::GameObject> spawnLocation;
  platform::Handle<platform::GameObject> fightLocation;
  platform::Handle<platform::GameObject> enemyFightLocation;
  int level = 0;
  bool paused = false;
  float spawnEnemyTimer = 2;
  int STATE = TOWN;
  // When set, every wave spawns this template (a testing aid).
  std::optional<platform::Template> testEnemy;

  void EnemyDied(combat::CharacterData& enemyData);
  void PlayerDied();
};

}  // namespace game
