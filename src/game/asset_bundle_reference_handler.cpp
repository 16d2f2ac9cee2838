/*
 * Passes the playfield's named positions on to Game in three steps that must run in order:
 * ReadFields stores the names, Awake resolves them to child objects, and Start copies the handles
 * to Game.
 */
#include "game/asset_bundle_reference_handler.h"

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/template.h"

namespace game {

void AssetBundleReferenceHandler::ReadFields(const nlohmann::json& fields) {
  platform::ReadField(fields, "spawnLocation", spawnName_);
  platform::ReadField(fields, "fightLocation", fightName_);
  platform::ReadField(fields, "enemyFightLocation", enemyFightName_);
  platform::ReadField(fields, "bossFightLocation", bossFightName_);
}

void AssetBundleReferenceHandler::Awake() {
  // An empty name quietly gives null, so a position can be left out; a name that matches nothing
  // gives null too, but is logged.
  auto child = [this](const std::string& name) -> platform::GameObject* {
    if (name.empty()) return nullptr;
    platform::GameObject* found = gameObject().Find(name);
    if (found == nullptr) platform::Log::Write("The playfield has no object named " + name);
    return found;
  };
  // A handle that is already set wins over its name.
  if (!spawnLocation) spawnLocation = child(spawnName_);
  if (!fightLocation) fightLocation = child(fightName_);
  if (!enemyFightLocation) enemyFightLocation = child(enemyFightName_);
  if (!bossFightLocation) bossFightLocation = child(bossFightName_);
}

void AssetBundleReferenceHandler::Start() {
  Game* game = Locator::GetGame();
  if (game == nullptr) {
    platform::Log::Write("The playfield found no Game to hand its positions to");
    return;
  }
  // Unset positions are copied as well, replacing what Game held with null.
  game->spawnLocation = spawnLocation;
  game->fightLocation = fightLocation;
  game->enemyFightLocation = enemyFightLocation;
  game->bossFightLocation = bossFightLocation;
}

}  // namespace game
