#pragma once

#include "platform/vec2.h"
#include "platform/vec3.h"

namespace platform {

// Where a point lies in the side-view plane that the 2D physics works in (depth dropped).
inline Vec2 PlaneOf(Vec3 point) {
  return {point.x, point.y};
}

}  // namespace platform
