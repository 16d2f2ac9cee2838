/*
 * Turns a character look and an animation snapshot into a drawn figure. DrawCharacterObject
 * gathers worn items, placement and snapshot from a scene object and passes them to DrawCharacter,
 * which computes the pose and picks the drawing routine for the rig.
 */
#include "frontend/character_drawing.h"

#include <cmath>

#include "frontend/animation_snapshot.h"
#include "frontend/rig_drawing.h"
#include "frontend/weapon_drawing.h"
#include "frontend/worn_look.h"
#include "platform/scene.h"

namespace frontend {
namespace {

// Seconds between the cycles of characters with neighbouring instance ids.
constexpr float kCycleSpread = 0.37f;
// Ids repeat their offset every seven: id 3 and id 10 both start 1.11 seconds along.
constexpr int kCycleVariants = 7;

}  // namespace

void DrawCharacter(SDL_Renderer* renderer, const CharacterLook& look,
                   const AnimationSnapshot& animation, const CharacterPlacement& placement) {
  const CharacterPainter painter(renderer, placement);
  const Pose pose = PoseCharacter(look, animation);
  switch (look.rig) {
    case Rig::kHumanoid:
      DrawHumanoid(painter, WithWornWeapon(look), pose, animation.time);
      break;
    case Rig::kQuadruped:
      DrawQuadruped(painter, look, pose);
      break;
    case Rig::kSlime:
      DrawSlime(painter, look, pose);
      break;
  }
  DrawWeaponTrail(painter, WithWornTrail(look), animation);
}

void DrawCharacterObject(SDL_Renderer* renderer, const platform::GameObject& object,
                         CharacterLook look,
                         const std::function<SDL_FPoint(platform::Vec3)>& toCanvas) {
  // The look is a by-value copy, so setting what is worn leaves the caller's look alone. It must
  // be set before DrawCharacter is called with it.
  look.worn = WornBy(object, look);
  const platform::Vec3 centre = object.Position();
  const platform::Vec3 feet = centre + platform::Vec3{0, -look.height / 2, 0};
  CharacterPlacement placement;
  placement.feet = toCanvas(feet);
  // The scale is measured by projecting a second point one world unit to the right; the absolute
  // value keeps it positive if the projection mirrors x.
  placement.pixelsPerUnit =
      std::fabs(toCanvas(feet + platform::Vec3{1, 0, 0}).x - placement.feet.x);
  placement.facing = look.facing;
  const float offset = kCycleSpread * static_cast<float>(object.InstanceId() % kCycleVariants);
  const AnimationSnapshot animation =
      SnapshotOf(object.GetComponentInChildren<platform::Animator>(),
                 static_cast<float>(object.scene().clock().GameTime()), offset);
  DrawCharacter(renderer, look, animation, placement);
}

}  // namespace frontend
