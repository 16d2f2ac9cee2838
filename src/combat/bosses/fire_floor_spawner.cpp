/*
 * Repeats one attack: SpawnFireFloor places a copy of the template, gives it its damage, then
 * plays the cast pose and the sound. Start stores the boss in `self`, which SpawnFireFloor needs
 * for autoDamage and Update watches for its death. `fireFloorObject` connects the two, being the
 * floor that Update destroys.
 */
#include "combat/bosses/fire_floor_spawner.h"

#include <nlohmann/json.hpp>

#include "combat/bosses/fire_floor.h"
#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "game/locator.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "ui/ui_handler.h"

namespace combat {

void FireFloorSpawner::ReadFields(const nlohmann::json& fields) {
  ReadTiming(fields);
  ReadTemplateField(fields, "fireFloorTemplate", fireFloorTemplate);
  ReadPositionField(fields, "spawnPosition", spawnPosition);
  platform::ReadField(fields, "damage", damage);
}

void FireFloorSpawner::Start() {
  StartRepeating("SpawnFireFloor", [this] { SpawnFireFloor(); });
  self = Boss();
  if (ui::UIHandler* hud = game::Locator::GetUIHandler()) hud->SetUpBossUI(1);
}

void FireFloorSpawner::Update() {
  if (!self || self->IsAlive() || !fireFloorObject) return;
  scene().Destroy(*fireFloorObject);
  // Emptying the handle makes the cleanup run once per floor; later frames return at the first
  // check.
  fireFloorObject.Reset();
}

void FireFloorSpawner::SpawnFireFloor() {
  const CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr || !hero->IsAlive() || !self) return;
  if (!fireFloorTemplate) {
    platform::Log::Write(gameObject().name() + " has no fire floor to send");
    return;
  }
  platform::GameObject& floor = scene().Instantiate(*fireFloorTemplate, spawnPosition);
  fireFloorObject = &floor;
  if (auto* burning = floor.GetComponent<FireFloor>()) {
    // Written after the copy is made, because FireFloor reads no damage from its template. A
    // factor of 0.8 and an autoDamage of 0.5 give a share of 0.4.
    burning->damage = damage * self->autoDamage;
  } else {
    platform::Log::Write("The fire floor template has no FireFloor to burn with");
  }
  if (auto* animation = gameObject().GetComponent<CharacterAnimation>()) {
    animation->SpellAnimation("FireFloor");
  }
  PlaySound();
}

void FireFloorSpawner::ButtonPressed() {
  if (CharacterMovement* movement = game::Locator::GetPlayerCharacterMovement()) movement->Jump();
}

}  // namespace combat
