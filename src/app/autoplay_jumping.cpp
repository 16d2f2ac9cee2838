/*
 * Times the hero's jumps over approaching fire floors and reports how each one ended. Every frame
 * it goes through the scene's floors and keeps a small record per floor, keyed by instance id, so
 * that reaction, jump and report each happen once. A floor is first checked for an outcome, and
 * only one without an outcome can trigger a jump.
 */
#include "app/autoplay_jumping.h"

#include <cstdio>
#include <set>

#include "combat/bosses/fire_floor.h"
#include "combat/character_data.h"
#include "combat/character_movement.h"
#include "game/locator.h"
#include "platform/physics/box_collider2d.h"
#include "platform/scene.h"

namespace app {
namespace {

// From a jump to the moment its feet are highest, with the hero's jump force and the
// playfield's gravity; the floor is best right under the hero then.
constexpr float kSecondsToApex = 0.51f;

float HalfWidth(const platform::GameObject& object) {
  const auto* box = object.GetComponent<platform::BoxCollider2D>();
  return box != nullptr ? box->size.x / 2 : 0.5f;
}

}  // namespace

void AutoplayJumping::AfterFrame() {
  platform::GameObject* heroObject = game::Locator::GetPlayer();
  combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (heroObject == nullptr || hero == nullptr) return;
  platform::Scene& scene = heroObject->scene();
  const float heroX = heroObject->Position().x;
  const float heroHalf = HalfWidth(*heroObject);
  std::set<int> seen;
  for (const combat::FireFloor* burning : combat::FireFloors::Of(scene).all()) {
    const platform::GameObject* object = &burning->gameObject();
    if (object->destroyPending()) continue;
    seen.insert(object->InstanceId());
    // Creates the record only on first sight, so the reaction drawn below stays the same for that
    // floor in later frames.
    auto [it, fresh] = floors_.try_emplace(object->InstanceId());
    Floor& floor = it->second;
    if (fresh) {
      std::uniform_real_distribution<float> spread(-kReactionSpread, kReactionSpread);
      floor.reaction = spread(reactions_);
    }
    if (floor.reported) continue;
    const float floorX = object->Position().x;
    const char* outcome = nullptr;
    // Tested before the position, so a floor that burned the hero and then moved past counts as a
    // hit.
    if (burning->hasDoneDamage) {
      outcome = "fire floor hit";
    } else if (floorX + HalfWidth(*object) < heroX - heroHalf) {
      outcome = "fire floor cleared";
    }
    if (outcome != nullptr) {
      char line[80];
      std::snprintf(line, sizeof line, "%s t=%.2f", outcome, scene.clock().GameTime());
      out_ << line << std::endl;
      floor.reported = true;
      continue;
    }
    // Seconds until the floor's middle is under the hero's middle.
    const float arrival = (floorX - heroX) / burning->movementSpeed;
    // At speed 5, a floor 4 units away arrives in 0.8 s, too far off for a reaction of 0 (limit
    // 0.51 s); at 2.5 units it is 0.5 s and the hero jumps. A positive reaction jumps earlier, a
    // negative one later.
    if (!floor.jumped && hero->IsAlive() && arrival <= kSecondsToApex + floor.reaction) {
      floor.jumped = true;
      if (combat::CharacterMovement* movement = game::Locator::GetPlayerCharacterMovement()) {
        movement->Jump();
      }
    }
  }
  // Reported floors keep their record until their object is gone; dropped sooner, they would be
  // entered afresh and reported twice.
  std::erase_if(floors_, [&seen](const auto& entry) { return !seen.contains(entry.first); });
}

}  // namespace app
