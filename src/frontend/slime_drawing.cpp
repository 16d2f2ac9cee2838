/*
 * Draws a slime as one closed outline with soft patches, eyes and a mouth laid over it. The pose's
 * squash, lean and root offset shape and place the body, and the face hangs off a shared middle
 * point so that it moves along. Later calls paint over earlier ones.
 */
#include <cmath>

#include "frontend/pose_curves.h"
#include "frontend/rig_drawing.h"

namespace frontend {
namespace {

using platform::Vec2;

constexpr int kRimPoints = 28;
constexpr float kBaseShare = 0.12f;

}  // namespace

void DrawSlime(const CharacterPainter& painter, const CharacterLook& look, const Pose& pose) {
  const float height = look.height * pose.squash;
  // A flattened slime spreads: a squash of 0.25 quarters the height and doubles the width. The
  // floor of 0.1 keeps the divisor above zero.
  const float width = look.height * 1.3f * look.bulk / std::sqrt(std::max(pose.squash, 0.1f));
  const Vec2 base{pose.rootX * look.height, pose.rootY * look.height};
  const float belly = height * kBaseShare;
  // A blob: a tall dome over a shallow rounded base, sheared forward by the lean.
  const auto rim = [&](float t) {
    // The first half turn climbs from belly to height and back, the second dips from belly to 0.
    // The split also keeps the sine given to pow from going negative, which would yield NaN with
    // this exponent.
    const float y = t < kPi ? belly + (height - belly) * std::pow(std::sin(t), 0.8f)
                            : belly + belly * std::sin(t);
    const float x = width / 2 * std::cos(t);
    // The shear is zero at belly height and grows with the distance above it, so the top leans
    // while the base stays nearly put.
    return base + Vec2{x + pose.lean * (y - belly), y};
  };
  Shape body;
  for (int i = 0; i < kRimPoints; ++i) body.push_back(rim(2 * kPi * i / kRimPoints));
  // Comes before the body so that the glow shows only around it.
  if (pose.glow > 0)
    painter.Glow(base + Vec2{0, height * 0.5f}, height * 1.1f, look.palette.glow, pose.glow);
  painter.Part(body, look.palette.primary);
  const Vec2 middle = base + Vec2{pose.lean * height * 0.4f, height * 0.45f};
  painter.Flat(
      Ellipse(middle + Vec2{-width * 0.12f, -height * 0.12f}, width * 0.3f, height * 0.25f),
      look.palette.secondary, 0.45f);
  painter.Flat(
      Ellipse(middle + Vec2{-width * 0.18f, height * 0.3f}, width * 0.1f, height * 0.07f, 0.5f),
      look.palette.accent, 0.75f);
  const float eye = look.head * look.height * 0.5f;
  const Vec2 face = middle + Vec2{width * 0.22f, height * 0.12f};
  // The rear eye is smaller and drawn first, so the front eye covers it where they overlap.
  DrawEye(painter, look, face + Vec2{-eye * 1.5f, 0}, eye * 0.85f, pose.eyesClosed);
  DrawEye(painter, look, face, eye, pose.eyesClosed);
  if (pose.jaw > 0)
    painter.Flat(Ellipse(face + Vec2{-eye * 0.6f, -eye * 2.0f}, eye * 1.0f, eye * 0.7f * pose.jaw),
                 Scaled(look.palette.primary, 0.25f));
}

}  // namespace frontend
