#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace game {

// Sits on the playfield object and hands its positions to Game when it starts.
class AssetBundleReferenceHandler : public platform::Component {
 public:
  platform::Handle<platform::GameObject> spawnLocation;
  platform::Handle<platform::GameObject> fightLocation;
  platform::Handle<platform::GameObject> enemyFightLocation;
  // Optional: where bosses stand instead of enemyFightLocation.
  platform::Handle<platform::GameObject> bossFightLocation;

  void Start() override;

  // Template fields name children of the playfield object:
  // "spawnLocation", "fightLocation", "enemyFightLocation" and "bossFightLocation".
  void ReadFields(const nlohmann::json& fields);
  void Awake() override;

 private:
  std::string spawnName_;
  std::string fightName_;
  std::string enemyFightName_;
  std::string bossFightName_;
};

}  // namespace game
