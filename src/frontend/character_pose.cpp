/*
 * Picks the posing function by the look's rig; the slime's takes the animation alone, and the
 * humanoid's is also the fallback after the switch.
 */
#include "frontend/character_pose.h"

#include "frontend/pose_curves.h"

namespace frontend {

Pose PoseCharacter(const CharacterLook& look, const AnimationSnapshot& animation) {
  switch (look.rig) {
    case Rig::kQuadruped:
      return PoseQuadruped(look, animation);
    case Rig::kSlime:
      return PoseSlime(animation);
    case Rig::kHumanoid:
      break;
  }
  return PoseHumanoid(look, animation);
}

}  // namespace frontend
