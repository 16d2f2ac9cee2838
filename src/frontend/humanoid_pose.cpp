#include <algorithm>
#include <cmath>

#include "frontend/character_skeleton.h"
#include "frontend/pose_curves.h"

namespace frontend {
namespace {

constexpr float kStrideSeconds = 0.8f;

// How far the hips sink so that the lower foot stays on the ground.
float GroundedHips(const RigMeasures& m, float height, const Pose& pose) {
  const auto drop = [&m](const LimbPose& leg) {
    return m.thigh * std::cos(leg.upper) + m.shin * std::cos(leg.upper + leg.lower);
  };
  return (std::max(drop(pose.frontLeg), drop(pose.backLeg)) - (m.thigh + m.shin)) / height;
}

// The hand that holds a weapon rests forward with the blade up; an empty hand hangs.
void HumanoidIdle(const CharacterLook& look, const AnimationSnapshot& a, Pose& p) {
  const float breath = std::sin(Cycle(a.time, kBreathSeconds));
  p.lean = 0.03f + 0.015f * breath;
  p.headTilt = 0.03f * breath;
  p.rootY = 0.006f * breath;
  p.backArm = {-0.12f - 0.04f * breath, 0.3f};
  if (look.weapon == Weapon::kNone)
    p.frontArm = {0.15f + 0.04f * breath, 0.35f};
  else
    p.frontArm = {0.35f + 0.04f * breath, 0.75f};
  p.frontLeg = {0.12f, -0.06f};
  p.backLeg = {-0.1f, -0.04f};
}

void HumanoidWalk(const AnimationSnapshot& a, Pose& p) {
  const float phase = Cycle(a.time, kStrideSeconds);
  const float s = std::sin(phase);
  const float c = std::cos(phase);
  p.frontLeg = {0.5f * s, -0.1f - 0.9f * std::max(0.0f, c)};
  p.backLeg = {-0.5f * s, -0.1f - 0.9f * std::max(0.0f, -c)};
  p.backArm = {0.45f * s, 0.3f + 0.3f * std::max(0.0f, s)};
  p.frontArm.upper -= 0.25f * s;
  p.lean = 0.1f;
  p.headTilt = 0.02f * c;
}

// A forward thrust: the arm draws back, stabs straight ahead with the point leading, and
// recovers. Returns the weapon's direction from down.
float HumanoidJab(float n, Pose& p, bool walking) {
  p.frontArm.upper =
      Track<4>({{0, p.frontArm.upper}, {0.3f, -0.35f}, {0.5f, 1.5f}, {1, p.frontArm.upper}}, n);
  p.frontArm.lower =
      Track<4>({{0, p.frontArm.lower}, {0.3f, 1.5f}, {0.5f, 0.05f}, {1, p.frontArm.lower}}, n);
  p.lean = Track<5>({{0, p.lean}, {0.3f, -0.05f}, {0.5f, 0.25f}, {0.65f, 0.25f}, {1, p.lean}}, n);
  p.rootX = Track<5>({{0, 0}, {0.3f, -0.02f}, {0.5f, 0.1f}, {0.65f, 0.1f}, {1, 0}}, n);
  if (!walking) {
    const float step = Track<5>({{0, 0}, {0.3f, 0}, {0.5f, 1}, {0.7f, 1}, {1, 0}}, n);
    p.frontLeg = Mix(p.frontLeg, {0.5f, -0.15f}, step);
    p.backLeg = Mix(p.backLeg, {-0.35f, -0.05f}, step);
  }
  p.swinging = n > 0.3f && n < 0.6f;
  return Track<4>({{0, 2.75f}, {0.3f, 1.7f}, {0.5f, 1.55f}, {1, 2.75f}}, n);
}

// An overhead arc: the arm rises behind the head and cuts down in front.
float HumanoidSlash(float n, Pose& p, bool walking) {
  p.frontArm.upper = Track<5>(
      {{0, p.frontArm.upper}, {0.35f, 3.5f}, {0.6f, 0.75f}, {0.7f, 0.75f}, {1, p.frontArm.upper}},
      n);
  p.frontArm.lower =
      Track<4>({{0, p.frontArm.lower}, {0.35f, 0.4f}, {0.6f, 0.1f}, {1, p.frontArm.lower}}, n);
  p.lean = Track<5>({{0, p.lean}, {0.35f, -0.12f}, {0.6f, 0.28f}, {0.7f, 0.28f}, {1, p.lean}}, n);
  p.rootX = Track<5>({{0, 0}, {0.35f, -0.02f}, {0.6f, 0.08f}, {0.7f, 0.08f}, {1, 0}}, n);
  p.headTilt += Track<4>({{0, 0}, {0.35f, -0.15f}, {0.6f, 0.15f}, {1, 0}}, n);
  if (!walking) {
    const float step = Track<5>({{0, 0}, {0.35f, 0}, {0.6f, 1}, {0.75f, 1}, {1, 0}}, n);
    p.frontLeg = Mix(p.frontLeg, {0.55f, -0.2f}, step);
    p.backLeg = Mix(p.backLeg, {-0.3f, -0.05f}, step);
  }
  p.swinging = n > 0.35f && n < 0.68f;
  return Track<5>({{0, 2.75f}, {0.35f, 4.3f}, {0.6f, 1.1f}, {0.7f, 1.1f}, {1, 2.75f}}, n);
}

// The free hand is raised above the head and glows.
void HumanoidCast(float n, Pose& p) {
  const float raise = Track<4>({{0, 0}, {0.25f, 1}, {0.75f, 1}, {1, 0}}, n);
  p.backArm = Mix(p.backArm, {2.1f, 0.5f}, raise);
  p.headTilt = Mix(p.headTilt, -0.15f, raise);
  p.lean = Mix(p.lean, -0.05f, raise);
  p.glow = Track<4>({{0.1f, 0}, {0.35f, 1}, {0.75f, 1}, {1, 0}}, n);
}

void HumanoidJump(const AnimationSnapshot& a, Pose& p) {
  const float tuck = Smooth(a.jumpTime / kTuckSeconds);
  p.frontLeg = Mix(p.frontLeg, {1.3f, -2.0f}, tuck);
  p.backLeg = Mix(p.backLeg, {0.9f, -2.0f}, tuck);
  p.backArm = Mix(p.backArm, {1.2f, 0.6f}, tuck);
  p.lean = Mix(p.lean, 0.15f, tuck);
}

void HumanoidDie(const RigMeasures& m, float height, const AnimationSnapshot& a, Pose& p) {
  const float fall = FallProgress(a);
  const float direction = a.dieBack ? 1.0f : -1.0f;
  p.fall = direction * kPi / 2 * fall;
  p.lift = std::max(m.chest / 2, m.headRadius * 1.1f) / height * fall;
  p.lean = Mix(p.lean, 0, fall);
  p.rootX = p.rootY = 0;
  // Lying, the arms rest on the ground: one thrown past the head, one along the body.
  if (a.dieBack) {
    p.frontArm = Mix(p.frontArm, {3.0f, 0.1f}, fall);
    p.backArm = Mix(p.backArm, {0.2f, 0.15f}, fall);
    p.frontLeg = Mix(p.frontLeg, {0.3f, -0.5f}, fall);
    p.backLeg = Mix(p.backLeg, {0.1f, -0.2f}, fall);
  } else {
    p.frontArm = Mix(p.frontArm, {3.25f, 0}, fall);
    p.backArm = Mix(p.backArm, {0.1f, 0.1f}, fall);
    p.frontLeg = Mix(p.frontLeg, {-0.05f, -0.3f}, fall);
    p.backLeg = Mix(p.backLeg, {-0.2f, -0.6f}, fall);
  }
  p.headTilt = Mix(p.headTilt, 0, fall);
  // The weapon drops in line with the limp hand.
  p.weapon = Mix(p.weapon, 0, fall);
  p.eyesClosed = Smooth(a.dieTime / kFallSeconds);
}

}  // namespace

Pose PoseHumanoid(const CharacterLook& look, const AnimationSnapshot& a) {
  const RigMeasures m = MeasureRig(look);
  Pose p;
  HumanoidIdle(look, a, p);
  if (a.walk) HumanoidWalk(a, p);
  float weaponDirection = 2.75f;
  if (a.state == "Jab")
    weaponDirection = HumanoidJab(a.progress, p, a.walk);
  else if (a.state == "Slash")
    weaponDirection = HumanoidSlash(a.progress, p, a.walk);
  else if (a.state == "Cast1H")
    HumanoidCast(a.progress, p);
  // The wrist keeps the weapon pointing where the stroke wants it, whatever the arm does.
  p.weapon = weaponDirection - (p.frontArm.upper + p.frontArm.lower - p.lean);
  if (a.jump && !Dying(a))
    HumanoidJump(a, p);
  else
    p.rootY += GroundedHips(m, look.height, p);
  if (Dying(a)) HumanoidDie(m, look.height, a, p);
  return p;
}

}  // namespace frontend
