#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "combat/bosses/boss_mechanic.h"
#include "platform/handle.h"
#include "platform/template.h"
#include "platform/vec3.h"

namespace combat {

class CharacterData;

// Calls minions while the hero lives: each is a copy of `minionTemplate` (a regular
// enemy, tagged "Enemy") at `spawnPosition` that walks up to the hero, and the hero
// picks its target again at once. A minion joins the roster, takes the wave as its
// level and gives experience and loot; its death starts no new wave while the boss
// lives, since a spawn attempt waits while any enemy is left.
class MinionSpawner : public BossMechanic {
 public:
  std::optional<platform::Template> minionTemplate;
  // World position where minions appear.
  platform::Vec3 spawnPosition;
  // The boss.
  platform::Handle<CharacterData> self;
  // Shown where a minion appears, so its arrival catches the eye.
  std::optional<platform::Template> arrivalEffect;

  const char* MechanicName() const override { return "MinionSpawner"; }

  // Template fields: the timing ("timeBetween", "firstTime"), "minionTemplate",
  // "spawnPosition" ([x, y] or [x, y, z]) and "arrivalEffect" (a template).
  void ReadFields(const nlohmann::json& fields);

  void Start() override;
  void SpawnMinion();
};

}  // namespace combat
