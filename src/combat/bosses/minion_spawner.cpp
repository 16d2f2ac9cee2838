/*
 * Places a minion on each repeat of the mechanic's timer and points it at the hero. The walk
 * target and the target reset both need the hero's object, while the hero's data only decides
 * whether a minion comes.
 */
#include "combat/bosses/minion_spawner.h"

#include <nlohmann/json.hpp>

#include "combat/auto_attack.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace combat {

void MinionSpawner::ReadFields(const nlohmann::json& fields) {
  ReadTiming(fields);
  ReadTemplateField(fields, "minionTemplate", minionTemplate);
  ReadPositionField(fields, "spawnPosition", spawnPosition);
  ReadTemplateField(fields, "arrivalEffect", arrivalEffect);
}

void MinionSpawner::Start() {
  StartRepeating("SpawnMinion", [this] { SpawnMinion(); });
  self = Boss();
}

void MinionSpawner::SpawnMinion() {
  platform::GameObject* heroObject = game::Locator::GetPlayer();
  const CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (heroObject == nullptr || hero == nullptr || !hero->IsAlive()) return;
  if (!minionTemplate) {
    platform::Log::Write(gameObject().name() + " has no minion to call");
    return;
  }
  platform::GameObject& minion = scene().Instantiate(*minionTemplate, spawnPosition);
  if (auto* movement = minion.GetComponent<CharacterMovement>()) {
    // The target is the hero's object rather than a fixed point. A minion without
    // CharacterMovement is logged but stays in the scene.
    movement->SetTargetPosition(heroObject);
  } else {
    platform::Log::Write("The minion " + minion.name() + " cannot walk to the hero");
  }
  ShowEffect(scene(), arrivalEffect, spawnPosition);
  PlaySound();
  // Done after Instantiate, so the new minion already exists when the hero's target is reset.
  if (auto* attack = heroObject->GetComponent<AutoAttack>()) attack->ResetTarget();
}

}  // namespace combat
