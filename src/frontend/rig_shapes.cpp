/*
 * Samples curves into lists of outline points, where the edge from the last point back to the
 * first is implied. Capsule joins two half circles, and Ellipse is an Arc that stops just short of
 * a full turn, so its first point is not repeated.
 */
#include "frontend/rig_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/character_skeleton.h"

namespace frontend {
namespace {

using platform::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRoundSegments = 10;
constexpr int kEllipseSegments = 24;

void AddRound(Shape& shape, Vec2 centre, float radius, float from, float to) {
  for (int i = 0; i <= kRoundSegments; ++i) {
    const float angle = from + (to - from) * i / kRoundSegments;
    shape.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}

}  // namespace

Shape Capsule(Vec2 a, Vec2 b, float ra, float rb) {
  const Vec2 d = b - a;
  // Ends that coincide give no direction, so a fixed one stands in and the two halves still meet
  // around the point.
  const float direction = std::hypot(d.x, d.y) > 1e-6f ? std::atan2(d.y, d.x) : -kPi / 2;
  Shape shape;
  shape.reserve(2 * (kRoundSegments + 1));
  // With a at (0, 0) and b at (1, 0), b's half runs from (1, -rb) to (1, rb) and a's from (0, ra)
  // to (0, -ra); the edges between them are the straight sides.
  AddRound(shape, b, rb, direction - kPi / 2, direction + kPi / 2);
  AddRound(shape, a, ra, direction + kPi / 2, direction + 3 * kPi / 2);
  return shape;
}

Shape Ellipse(Vec2 centre, float rx, float ry, float angle) {
  return Arc(centre, rx, ry, angle, 0, 2 * kPi * (kEllipseSegments - 1) / kEllipseSegments);
}

Shape Arc(Vec2 centre, float rx, float ry, float angle, float from, float to) {
  Shape shape;
  // Two segments at least, so even a short arc has three points and encloses an area; a half turn
  // gets 12.
  const int segments =
      std::max(2, static_cast<int>(kEllipseSegments * std::abs(to - from) / (2 * kPi)));
  shape.reserve(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const float t = from + (to - from) * i / segments;
    shape.push_back(centre + Rotate({rx * std::cos(t), ry * std::sin(t)}, angle));
  }
  return shape;
}

Shape Turned(Vec2 origin, float angle, std::initializer_list<Vec2> points) {
  Shape shape;
  shape.reserve(points.size());
  for (Vec2 p : points) shape.push_back(origin + Rotate(p, angle));
  return shape;
}

}  // namespace frontend
