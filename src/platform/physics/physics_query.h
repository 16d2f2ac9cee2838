#pragma once

#include <cstdint>

#include "platform/vec2.h"
#include "platform/vec3.h"

namespace platform {

class Scene;

// Whether a collider of the scene on a layer in layerMask overlaps the circle (ground
// checks). Triggers count only with includeTriggers. Positions set by game code in this
// frame are taken into account.
bool OverlapCircle(Scene& scene, Vec2 center, float radius, std::uint32_t layerMask,
                   bool includeTriggers = false);
bool OverlapCircle(Scene& scene, Vec3 center, float radius, std::uint32_t layerMask,
                   bool includeTriggers = false);

}  // namespace platform
