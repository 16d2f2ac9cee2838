#pragma once

#include "frontend/character_pose.h"
#include "platform/animation/animator.h"

namespace frontend {

// The animator's state as a pose reads it. A timed state without a table entry (the
// scene data forgot it) runs over the game's usual seconds for "Jab", "Slash" and
// "Cast1H". `cycleOffset` shifts the endless cycles so that characters do not breathe in
// step. A missing animator is a character standing idle.
AnimationSnapshot SnapshotOf(const platform::Animator* animator, float gameTime, float cycleOffset);

}  // namespace frontend
