#include <cmath>

#include "frontend/pose_curves.h"

namespace frontend {
namespace {

constexpr float kTrotSeconds = 0.55f;

// Front legs stand straight; hind legs stand with the hock bent back.
constexpr LimbPose kFrontStand{-0.05f, 0.1f};
constexpr LimbPose kHindStand{0.3f, -0.55f};

void Stand(const AnimationSnapshot& a, Pose& p) {
  const float breath = std::sin(Cycle(a.time, kBreathSeconds));
  p.rootY = 0.008f * breath;
  p.headTilt = 0.04f * breath;
  p.tail = 0.35f + 0.15f * std::sin(Cycle(a.time, 1.6f));
  p.frontArm = p.backArm = kFrontStand;
  p.frontLeg = p.backLeg = kHindStand;
  p.backArm.upper += 0.08f;
  p.backLeg.upper -= 0.08f;
}

// A trot: diagonal legs move together, the body bobs twice a stride.
void Trot(const AnimationSnapshot& a, Pose& p) {
  const float phase = Cycle(a.time, kTrotSeconds);
  const auto swing = [](LimbPose stand, float phase, float bend) {
    return LimbPose{stand.upper + 0.45f * std::sin(phase),
                    stand.lower + bend * std::max(0.0f, std::cos(phase))};
  };
  p.frontArm = swing(kFrontStand, phase, 0.9f);
  p.backLeg = swing(kHindStand, phase, -0.6f);
  p.backArm = swing(kFrontStand, phase + kPi, 0.9f);
  p.frontLeg = swing(kHindStand, phase + kPi, -0.6f);
  p.rootY = 0.02f * std::abs(std::cos(phase));
  p.headTilt = 0.05f * std::sin(2 * phase);
  p.tail = 0.5f + 0.1f * std::sin(phase);
}

// "Jab" is a lunging bite; "Slash" a swipe of the near front paw.
void Strike(const AnimationSnapshot& a, Pose& p) {
  const float n = a.progress;
  p.rootX = Track<5>({{0, 0}, {0.3f, -0.06f}, {0.5f, 0.18f}, {0.65f, 0.18f}, {1, 0}}, n);
  p.lean = Track<5>({{0, 0}, {0.3f, -0.08f}, {0.5f, 0.12f}, {0.65f, 0.12f}, {1, 0}}, n);
  p.swinging = false;
  if (a.state == "Jab") {
    p.jaw = Track<5>({{0.2f, 0}, {0.4f, 1}, {0.5f, 1}, {0.6f, 0}, {1, 0}}, n);
    p.headTilt = Track<4>({{0, p.headTilt}, {0.3f, -0.3f}, {0.5f, 0.25f}, {1, p.headTilt}}, n);
    return;
  }
  p.jaw = Track<4>({{0.2f, 0}, {0.4f, 0.6f}, {0.7f, 0.6f}, {1, 0}}, n);
  p.frontArm.upper =
      Track<4>({{0, p.frontArm.upper}, {0.35f, 2.2f}, {0.6f, 0.4f}, {1, p.frontArm.upper}}, n);
  p.frontArm.lower =
      Track<4>({{0, p.frontArm.lower}, {0.35f, -1.0f}, {0.6f, 0.2f}, {1, p.frontArm.lower}}, n);
}

// A howl: the head goes up, the mouth opens, a glow gathers at the head.
void Howl(const AnimationSnapshot& a, Pose& p) {
  const float up = Track<4>({{0, 0}, {0.25f, 1}, {0.75f, 1}, {1, 0}}, a.progress);
  p.headTilt = Mix(p.headTilt, -0.8f, up);
  p.lean = Mix(p.lean, -0.1f, up);
  p.jaw = 0.7f * up;
  p.glow = Track<4>({{0.1f, 0}, {0.35f, 1}, {0.75f, 1}, {1, 0}}, a.progress);
}

void Leap(const AnimationSnapshot& a, Pose& p) {
  const float tuck = Smooth(a.jumpTime / kTuckSeconds);
  p.frontArm = Mix(p.frontArm, {1.3f, -0.9f}, tuck);
  p.backArm = Mix(p.backArm, {1.1f, -0.8f}, tuck);
  p.frontLeg = Mix(p.frontLeg, {-1.0f, 0.3f}, tuck);
  p.backLeg = Mix(p.backLeg, {-1.2f, 0.4f}, tuck);
  p.tail = Mix(p.tail, 0.1f, tuck);
}

// A death collapses the beast flat with its legs splayed; DieBack rears the head up,
// DieFront drops it.
void Collapse(const CharacterLook& look, const AnimationSnapshot& a, Pose& p) {
  const float fall = FallProgress(a);
  p.frontArm = Mix(p.frontArm, {1.45f, 0}, fall);
  p.backArm = Mix(p.backArm, {1.3f, 0.1f}, fall);
  p.frontLeg = Mix(p.frontLeg, {-1.45f, 0}, fall);
  p.backLeg = Mix(p.backLeg, {-1.3f, -0.1f}, fall);
  // The legs now lie level: the body sinks by their length, less the body's half depth.
  p.rootY = Mix(p.rootY, -0.44f + 0.12f * look.bulk, fall);
  p.rootX = 0;
  p.lean = Mix(p.lean, a.dieBack ? -0.12f : 0.12f, fall);
  p.headTilt = Mix(p.headTilt, a.dieBack ? -0.3f : 0.5f, fall);
  p.tail = Mix(p.tail, -0.2f, fall);
  p.jaw = 0.3f * fall;
  p.eyesClosed = Smooth(a.dieTime / kFallSeconds);
}

}  // namespace

Pose PoseQuadruped(const CharacterLook& look, const AnimationSnapshot& a) {
  Pose p;
  Stand(a, p);
  if (a.walk) Trot(a, p);
  if (Striking(a))
    Strike(a, p);
  else if (a.state == "Cast1H")
    Howl(a, p);
  if (a.jump && !Dying(a)) Leap(a, p);
  if (Dying(a)) Collapse(look, a, p);
  return p;
}

}  // namespace frontend
