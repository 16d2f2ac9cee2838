#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "frontend/character_pose.h"

namespace frontend {

// Easing and key-frame helpers the rig poses are written with.

inline constexpr float kPi = std::numbers::pi_v<float>;

inline float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}
inline float Smooth(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}
// Progress of t through [from, to], eased.
inline float Span(float t, float from, float to) {
  return Smooth((t - from) / (to - from));
}
inline float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}
inline LimbPose Mix(LimbPose a, LimbPose b, float t) {
  return {Mix(a.upper, b.upper, t), Mix(a.lower, b.lower, t)};
}
// The phase in radians of a cycle of `period` seconds.
inline float Cycle(float time, float period) {
  return 2 * kPi * time / period;
}

// A value over key frames (progress, value) in order: eased between neighbours, held
// before the first and after the last.
struct Key {
  float at;
  float value;
};
template <std::size_t N>
float Track(const Key (&keys)[N], float t) {
  if (t <= keys[0].at) return keys[0].value;
  for (std::size_t i = 1; i < N; ++i) {
    if (t <= keys[i].at)
      return Mix(keys[i - 1].value, keys[i].value, Span(t, keys[i - 1].at, keys[i].at));
  }
  return keys[N - 1].value;
}

inline constexpr float kBreathSeconds = 2.6f;
inline constexpr float kTuckSeconds = 0.15f;
inline constexpr float kFallSeconds = 0.7f;

// The fall of a death: gathers speed, then lies still.
inline float FallProgress(const AnimationSnapshot& a) {
  const float t = Clamp01(a.dieTime / kFallSeconds);
  return t * t;
}
inline bool Dying(const AnimationSnapshot& a) {
  return a.dieBack || a.dieFront;
}
inline bool Striking(const AnimationSnapshot& a) {
  return a.state == "Jab" || a.state == "Slash";
}

Pose PoseHumanoid(const CharacterLook& look, const AnimationSnapshot& a);
Pose PoseQuadruped(const CharacterLook& look, const AnimationSnapshot& a);
Pose PoseSlime(const AnimationSnapshot& a);

}  // namespace frontend
