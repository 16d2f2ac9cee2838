#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace game {

// The one controller of a play-through, on the object tagged "GameLogic".
class Game : public platform::Component {
 public:
  static constexpr int TOWN = 0;
  static constexpr int FIGHT = 1;
  static constexpr int BOSS = 2;

  // Where new enemies appear, where the hero fights, where a new enemy walks to.
  // Handed over by the playfield's AssetBundleReferenceHandler.
  platform::Handle<platform::GameObject> spawnLocation;
  platform::Handle<platform::GameObject> fightLocation;
  platform::Handle<platform::GameObject> enemyFightLocation;
  int level = 0;
  int STATE = TOWN;
};

}  // namespace game
