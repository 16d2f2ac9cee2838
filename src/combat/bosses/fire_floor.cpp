/*
 * Moves a burning floor towards negative x and lets it hurt the hero once. Awake and OnDestroy
 * keep the scene's FireFloors list in step with the object's life, Start arms the timed removal,
 * and a trigger contact leads to HitPlayer.
 */
#include "combat/bosses/fire_floor.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "combat/character_data.h"
#include "game/locator.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/template.h"

namespace combat {
namespace {

constexpr int kMagicDamage = 4;

}  // namespace

void FireFloor::ReadFields(const nlohmann::json& fields) {
  platform::ReadField(fields, "movementSpeed", movementSpeed);
  platform::ReadField(fields, "ttl", ttl);
}

void FireFloor::Awake() {
  // Start invokes the removal by this name, so the two strings must match.
  RegisterOperation("RemoveFloor", [this] { RemoveFloor(); });
  FireFloors::Of(scene()).floors_.push_back(this);
}

void FireFloor::OnDestroy() {
  // The list holds raw pointers: a floor that stayed in it would dangle for readers of all().
  std::erase(FireFloors::Of(scene()).floors_, this);
}

void FireFloor::Start() {
  Invoke("RemoveFloor", ttl);
}

void FireFloor::Update() {
  platform::Vec3 position = gameObject().Position();
  position.x -= movementSpeed * clock().DeltaTime();
  gameObject().SetPosition(position);
}

void FireFloor::OnTriggerEnter2D(const platform::Contact2D& contact) {
  if (contact.tag == "Player" && !hasDoneDamage) HitPlayer();
}

void FireFloor::HitPlayer() {
  // Set before the lookup, so a contact that finds no hero uses up the hit too.
  hasDoneDamage = true;
  CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr) {
    platform::Log::Write("A fire floor found no hero to burn");
    return;
  }
  // A share of 0.5 against 200 maximum hit points asks for 100, before block, magic resistance and
  // shield.
  hero->TakeDamage(hero->maxHp * damage, false, kMagicDamage, 0, game::Locator::GetFirstEnemy());
  platform::Log::Write("FIREFLOR HIT!!! Taking damage");
}

void FireFloor::RemoveFloor() {
  scene().Destroy(gameObject());
}

}  // namespace combat
