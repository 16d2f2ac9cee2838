/*
 * Turns a look and a pose into joint positions and directions in character space. The look first
 * becomes body measures, then a solver for the rig places the trunk and hangs the head and limbs
 * from it, standing upright. Only at the end is the finished skeleton turned about the origin for
 * a fall and lifted, so the solvers need not know of falling.
 */
#include "frontend/character_skeleton.h"

#include <cmath>

namespace frontend {
namespace {

using platform::Vec2;

// `upperAngle` is the final direction of the first segment and is used instead of `limb.upper`, so
// the caller can add the torso's tilt. The bend is relative: an upper angle of 0.3 with a bend of
// 0.5 points the second segment at 0.8.
PlacedLimb PlaceLimb(Vec2 root, float upperAngle, const LimbPose& limb, float upper, float lower) {
  PlacedLimb placed;
  placed.root = root;
  placed.upperAngle = upperAngle;
  placed.joint = root + Down(upperAngle) * upper;
  placed.lowerAngle = upperAngle + limb.lower;
  placed.end = placed.joint + Down(placed.lowerAngle) * lower;
  return placed;
}

void TurnLimb(PlacedLimb& limb, float angle, Vec2 shift) {
  limb.root = Rotate(limb.root, angle) + shift;
  limb.joint = Rotate(limb.joint, angle) + shift;
  limb.end = Rotate(limb.end, angle) + shift;
  limb.upperAngle += angle;
  limb.lowerAngle += angle;
}

// The whole body turned about the feet, then moved.
void Turn(Skeleton& s, float angle, Vec2 shift) {
  // The shift is added after the rotation, so a lift stays vertical however far the body has
  // fallen.
  for (Vec2* p : {&s.pelvis, &s.neck, &s.shoulder, &s.headCentre}) *p = Rotate(*p, angle) + shift;
  for (PlacedLimb* limb : {&s.frontArm, &s.backArm, &s.frontLeg, &s.backLeg})
    TurnLimb(*limb, angle, shift);
  s.torsoAngle += angle;
  s.headAngle += angle;
  s.weaponAngle += angle;
}

Skeleton SolveHumanoid(const RigMeasures& m, float height, const Pose& pose) {
  Skeleton s;
  // With straight legs the ankles end up `footHeight` above the ground, leaving just enough room
  // for the feet.
  const float hipHeight = m.thigh + m.shin + m.footHeight;
  s.pelvis = {pose.rootX * height, hipHeight + pose.rootY * height};
  // Angles run counter-clockwise and the character faces +x, so leaning forward is a negative
  // angle.
  s.torsoAngle = -pose.lean;
  s.neck = s.pelvis + Rotate({0, m.torso}, s.torsoAngle);
  s.shoulder = s.neck + Rotate({0, -m.shoulderDrop}, s.torsoAngle);
  s.headAngle = s.torsoAngle - pose.headTilt;
  s.headCentre = s.neck + Rotate({0, m.neck + m.headRadius}, s.headAngle);
  // Arms swing with the torso, while the legs below ignore the lean and so stay planted when the
  // body tilts.
  const auto arm = [&](const LimbPose& limb) {
    return PlaceLimb(s.shoulder, limb.upper + s.torsoAngle, limb, m.upperArm, m.forearm);
  };
  const auto leg = [&](const LimbPose& limb) {
    return PlaceLimb(s.pelvis, limb.upper, limb, m.thigh, m.shin);
  };
  s.frontArm = arm(pose.frontArm);
  s.backArm = arm(pose.backArm);
  s.frontLeg = leg(pose.frontLeg);
  s.backLeg = leg(pose.backLeg);
  // Needs the front arm already placed, since the weapon is angled against its forearm.
  s.weaponAngle = s.frontArm.lowerAngle + pose.weapon;
  return s;
}

Skeleton SolveQuadruped(const RigMeasures& m, float height, const Pose& pose) {
  Skeleton s;
  s.torsoAngle = -pose.lean;
  const float legLength = m.thigh + m.shin + m.footHeight;
  // The centre sits 0.15 of the chest above the leg length and the hips the same amount below the
  // centre, so on a level body the hips are exactly one leg length up.
  const Vec2 centre{pose.rootX * height, legLength + m.chest * 0.15f + pose.rootY * height};
  s.shoulder = centre + Rotate({m.torso * 0.3f, -m.chest * 0.15f}, s.torsoAngle);
  s.pelvis = centre + Rotate({-m.torso * 0.32f, -m.chest * 0.15f}, s.torsoAngle);
  s.neck = centre + Rotate({m.torso * 0.42f, m.chest * 0.2f}, s.torsoAngle);
  s.headAngle = s.torsoAngle - pose.headTilt;
  s.headCentre = s.neck + Rotate({m.headRadius * 0.9f, m.headRadius * 1.2f}, s.headAngle);
  const auto leg = [&](Vec2 root, const LimbPose& limb) {
    return PlaceLimb(root, limb.upper, limb, m.thigh, m.shin);
  };
  s.frontArm = leg(s.shoulder, pose.frontArm);
  s.backArm = leg(s.shoulder, pose.backArm);
  s.frontLeg = leg(s.pelvis, pose.frontLeg);
  s.backLeg = leg(s.pelvis, pose.backLeg);
  return s;
}

}  // namespace

// A quarter turn (+pi/2) takes a head at (0, 1.8) to (-1.8, 0), behind the feet: the body lies on
// its back.
Vec2 Rotate(Vec2 v, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Down(float angle) {
  return {std::sin(angle), -std::cos(angle)};
}

RigMeasures MeasureRig(const CharacterLook& look) {
  const float h = look.height;
  // Zeroed first, because the quadruped branch leaves the neck, arm and shoulder-drop measures
  // unset.
  RigMeasures m{};
  m.limbRadius = look.limb * h / 2;
  if (look.rig == Rig::kQuadruped) {
    const float legLength = 0.44f * h;
    m.headRadius = look.head * h / 2;
    m.torso = 0.95f * h * look.bulk;
    m.chest = 0.38f * h * look.bulk;
    m.waist = 0.22f * h * look.bulk;
    m.footHeight = 0.06f * legLength;
    m.thigh = m.shin = (legLength - m.footHeight) / 2;
    m.footLength = 0.1f * h;
    return m;
  }
  // The shares of `rest` add up to the full height. For a height of 2 and a head of 0.2, `rest` is
  // 1.6: legs 0.8, torso 0.704, neck 0.096 and head 0.4 make 2. Changing one share means adjusting
  // another.
  const float headHeight = look.head * h;
  const float rest = h - headHeight;
  m.headRadius = headHeight / 2;
  m.neck = 0.06f * rest;
  m.torso = 0.44f * rest;
  m.chest = 0.3f * rest * look.bulk;
  m.waist = 0.24f * rest * look.bulk;
  m.upperArm = 0.22f * rest;
  m.forearm = 0.21f * rest;
  m.footHeight = 0.05f * rest;
  m.thigh = m.shin = (0.5f * rest - m.footHeight) / 2;
  // The square root lets feet grow more slowly than the trunk: a bulk of 1.44 lengthens them by
  // 1.2.
  m.footLength = 0.14f * rest * std::sqrt(look.bulk);
  m.shoulderDrop = 0.07f * rest;
  return m;
}

Skeleton SolveSkeleton(const CharacterLook& look, const Pose& pose) {
  const RigMeasures m = MeasureRig(look);
  Skeleton s = look.rig == Rig::kQuadruped ? SolveQuadruped(m, look.height, pose)
                                           : SolveHumanoid(m, look.height, pose);
  Turn(s, pose.fall, {0, pose.lift * look.height});
  return s;
}

}  // namespace frontend
