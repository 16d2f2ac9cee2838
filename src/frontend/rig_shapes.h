#pragma once

#include <initializer_list>
#include <vector>

#include "platform/vec2.h"

namespace frontend {

// Convex outlines of rig parts in character space (world units, +x forward, +y up).
using Shape = std::vector<platform::Vec2>;

// A limb segment from a to b, round at both ends, radius ra at a and rb at b.
Shape Capsule(platform::Vec2 a, platform::Vec2 b, float ra, float rb);

// An ellipse with radii rx (along its own x) and ry, turned by `angle`.
Shape Ellipse(platform::Vec2 centre, float rx, float ry, float angle = 0);

// Part of an ellipse's rim from angle `from` to `to` (radians, counter-clockwise from its
// own +x), closed by the chord: a dome, a cap, a crescent of hair.
Shape Arc(platform::Vec2 centre, float rx, float ry, float angle, float from, float to);

// Points given in a part's own frame, turned by `angle` and moved to `origin`.
Shape Turned(platform::Vec2 origin, float angle, std::initializer_list<platform::Vec2> points);

}  // namespace frontend
