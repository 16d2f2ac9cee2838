#pragma once

#include "frontend/character_look.h"
#include "frontend/character_painter.h"
#include "frontend/character_pose.h"
#include "frontend/character_skeleton.h"

namespace frontend {

// The three rigs, each drawn back to front in character space. `time` drives flicker
// that is not part of the pose (flames, auras).
void DrawHumanoid(const CharacterPainter& painter, const CharacterLook& look, const Pose& pose,
                  float time);
void DrawHumanoidHead(const CharacterPainter& painter, const CharacterLook& look,
                      const Skeleton& skeleton, const Pose& pose, float time);
void DrawQuadruped(const CharacterPainter& painter, const CharacterLook& look, const Pose& pose);
void DrawSlime(const CharacterPainter& painter, const CharacterLook& look, const Pose& pose);

// An eye looking forward, or a closed lid; bright eye colours glow as a whole.
void DrawEye(const CharacterPainter& painter, const CharacterLook& look, platform::Vec2 at,
             float radius, float closed);

}  // namespace frontend
