/*
 * Draws a four-legged character from the skeleton solved for its pose. DrawQuadruped measures the
 * rig, solves the skeleton once and hands both to the helpers, which place shapes relative to its
 * joints and angles. Parts are painted from back to front, so the order of calls decides what
 * covers what. Sizes are multiples of the rig's measures, so the figure scales with the look.
 */
#include <cmath>

#include "frontend/pose_curves.h"
#include "frontend/rig_drawing.h"

namespace frontend {
namespace {

using platform::Color;
using platform::Vec2;

// Darkens the far legs and far ear so they read as lying behind the body.
constexpr float kFarShade = 0.72f;

// Both segments use radius r at the joint, so they meet without a step. The paw turns with the
// lower leg and reaches further forward (1.9 r) than back (0.9 r).
void DrawLeg(const CharacterPainter& painter, const CharacterLook& look, const RigMeasures& m,
             const PlacedLimb& leg, float shade) {
  const float r = m.limbRadius;
  painter.Part(Capsule(leg.root, leg.joint, r * 1.6f, r), look.palette.primary, shade);
  painter.Part(Capsule(leg.joint, leg.end, r, r * 0.8f), look.palette.primary, shade);
  painter.Part(Turned(leg.end, leg.lowerAngle,
                      {{-r * 0.9f, r * 0.6f},
                       {r * 0.8f, r * 0.6f},
                       {r * 1.9f, -m.footHeight},
                       {-r * 0.9f, -m.footHeight}}),
               Scaled(look.palette.primary, 0.8f), shade);
}

void DrawTail(const CharacterPainter& painter, const CharacterLook& look, const RigMeasures& m,
              const Skeleton& s, const Pose& pose) {
  const Vec2 base = s.pelvis + Rotate({-m.torso * 0.12f, m.chest * 0.35f}, s.torsoAngle);
  // `pose.tail` swings the tail from 0.6 radians off the torso's angle at 0 to 2.0 at 1; the tip
  // bends a further 0.4.
  const float angle = s.torsoAngle - 0.6f - 1.4f * pose.tail;
  const Vec2 middle = base + Down(angle) * (m.torso * 0.28f);
  const Vec2 tip = middle + Down(angle - 0.4f) * (m.torso * 0.24f);
  const float r = m.limbRadius;
  painter.Part(Capsule(base, middle, r * 0.9f, r * 1.7f), look.palette.primary);
  painter.Part(Capsule(middle, tip, r * 1.7f, r * 0.4f), look.palette.hair);
}

void DrawHead(const CharacterPainter& painter, const CharacterLook& look, const RigMeasures& m,
              const Skeleton& s, const Pose& pose) {
  const float r = m.headRadius;
  // Takes head coordinates in units of the head's radius, x towards the muzzle and y towards the
  // ears, and turns them with the head.
  const auto at = [&](float x, float y) {
    return s.headCentre + Rotate({x * r, y * r}, s.headAngle);
  };
  const Color fur = look.palette.primary;
  painter.Part({at(-0.45f, 0.55f), at(-0.3f, 1.55f), at(0.15f, 0.7f)}, look.palette.hair,
               kFarShade);
  painter.Part(Capsule(s.neck, at(-0.2f, -0.1f), m.chest * 0.4f, r * 0.75f), fur);
  const Vec2 hinge = at(0.45f, -0.25f);
  // The jaw turns about its hinge, by 0.6 radians when `pose.jaw` is 1. It comes before the skull
  // and muzzle so that they cover its upper edge. These points are plain offsets from the hinge,
  // hence the explicit r.
  painter.Part(
      Turned(
          hinge, s.headAngle - 0.6f * pose.jaw,
          {{0, 0.05f * r}, {1.3f * r, 0.05f * r}, {1.25f * r, -0.22f * r}, {0.1f * r, -0.4f * r}}),
      look.palette.secondary);
  painter.Part(Ellipse(s.headCentre, r * 1.05f, r * 0.9f, s.headAngle), fur);
  painter.Part({at(0.4f, 0.45f), at(1.95f, 0.05f), at(1.95f, -0.22f), at(0.5f, -0.35f)},
               look.palette.secondary);
  painter.Part(Ellipse(at(1.92f, -0.02f), r * 0.16f, r * 0.13f, s.headAngle), look.palette.accent);
  painter.Part({at(-0.15f, 0.6f), at(0.05f, 1.6f), at(0.45f, 0.65f)}, look.palette.hair);
  DrawEye(painter, look, at(0.55f, 0.3f), r * 0.2f, pose.eyesClosed);
  if (pose.glow > 0) painter.Glow(at(1.2f, 0.2f), r * 2.0f, look.palette.glow, pose.glow * 0.7f);
}

}  // namespace

void DrawQuadruped(const CharacterPainter& painter, const CharacterLook& look, const Pose& pose) {
  const RigMeasures m = MeasureRig(look);
  const Skeleton s = SolveSkeleton(look, pose);
  // Midway between shoulder and pelvis, shifted along the torso's own upward axis so it stays in
  // place when the body tilts.
  const Vec2 centre = (s.shoulder + s.pelvis) * 0.5f + Rotate({0, m.chest * 0.15f}, s.torsoAngle);
  DrawTail(painter, look, m, s, pose);
  // The arm limbs serve as one pair of legs and share DrawLeg. The far ones go before the body,
  // which hides their tops.
  DrawLeg(painter, look, m, s.backArm, kFarShade);
  DrawLeg(painter, look, m, s.backLeg, kFarShade);
  const Vec2 chest = s.shoulder + Rotate({0, m.chest * 0.22f}, s.torsoAngle);
  const Vec2 haunch = s.pelvis + Rotate({0, m.chest * 0.22f}, s.torsoAngle);
  painter.Merged({Ellipse(centre, m.torso * 0.42f, m.chest * 0.36f, s.torsoAngle),
                  Ellipse(chest, m.torso * 0.26f, m.chest * 0.52f, s.torsoAngle),
                  Ellipse(haunch, m.torso * 0.22f, m.chest * 0.44f, s.torsoAngle)},
                 look.palette.primary);
  // A chest patch in the second colour, moved forward and down; the neck, drawn later, may overlap
  // it.
  painter.Flat(Ellipse(chest + Rotate({m.torso * 0.08f, -m.chest * 0.18f}, s.torsoAngle),
                       m.torso * 0.14f, m.chest * 0.26f, s.torsoAngle),
               look.palette.secondary, 0.7f);
  DrawHead(painter, look, m, s, pose);
  // The near legs come last, unshaded, to lie over the body.
  DrawLeg(painter, look, m, s.frontLeg, 1);
  DrawLeg(painter, look, m, s.frontArm, 1);
}

}  // namespace frontend
