/*
 * Free functions that pass a circle test on to the scene's physics world, which is made if the
 * scene has none yet; the Vec3 form drops z and calls the Vec2 form.
 */
#include "platform/physics/physics_query.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/plane.h"

namespace platform {

bool OverlapCircle(Scene& scene, Vec2 center, float radius, std::uint32_t layerMask,
                   bool includeTriggers) {
  return PhysicsWorld::Of(scene).OverlapCircle(center, radius, layerMask, includeTriggers);
}

bool OverlapCircle(Scene& scene, Vec3 center, float radius, std::uint32_t layerMask,
                   bool includeTriggers) {
  return OverlapCircle(scene, PlaneOf(center), radius, layerMask, includeTriggers);
}

}  // namespace platform
