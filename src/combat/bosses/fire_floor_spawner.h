#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "combat/bosses/boss_mechanic.h"
#include "platform/handle.h"
#include "platform/template.h"
#include "platform/vec3.h"

namespace combat {

class CharacterData;

// Sends fire floors (FireFloor) across the ground from `spawnPosition` while the hero
// lives; each floor's damage is `damage` times the boss's autoDamage, as a share of the
// hero's maximum hit points. Its start shows the HUD's jump button (UIHandler's
// SetUpBossUI(1)); the next regular wave hides it again. When the boss dies, the floor
// sent last goes with it.
class FireFloorSpawner : public BossMechanic {
 public:
  std::optional<platform::Template> fireFloorTemplate;
  // World position where floors appear.
  platform::Vec3 spawnPosition;
  // Factor of the floor's damage.
  float damage = 0.8f;
  // The floor sent last.
  platform::Handle<platform::GameObject> fireFloorObject;
  // The boss.
  platform::Handle<CharacterData> self;

  const char* MechanicName() const override { return "FireFloorSpawner"; }

  // Template fields: the timing ("timeBetween", "firstTime"), "fireFloorTemplate",
  // "spawnPosition" ([x, y] or [x, y, z]) and "damage".
  void ReadFields(const nlohmann::json& fields);

  // The repeating floors, the boss, and the jump button.
  void Start() override;
  // Removes the last floor once the boss is dead.
  void Update() override;
  void SpawnFireFloor();
  // The jump button: the hero jumps.
  void ButtonPressed();
};

}  // namespace combat
