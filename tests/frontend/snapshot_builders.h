/*
 * Builds the snapshots that pose tests feed in: each starts from a default AnimationSnapshot and
 * sets just the state or flag of its moment and how far along it is.
 */
#pragma once

#include <string>

#include "frontend/character_pose.h"

namespace frontend {

// Animation moments to pose characters in.

inline AnimationSnapshot InState(const std::string& state, float progress) {
  AnimationSnapshot a;
  a.state = state;
  a.progress = progress;
  return a;
}

inline AnimationSnapshot Walking(float time) {
  AnimationSnapshot a;
  a.walk = true;
  a.time = time;
  return a;
}

inline AnimationSnapshot Jumping(float seconds) {
  AnimationSnapshot a;
  a.jump = true;
  a.jumpTime = seconds;
  return a;
}

// The flag picks exactly one of the two death directions, and the other keeps its default.
inline AnimationSnapshot DyingFor(bool back, float seconds) {
  AnimationSnapshot a;
  (back ? a.dieBack : a.dieFront) = true;
  a.dieTime = seconds;
  return a;
}

}  // namespace frontend
