#pragma once

#include <string>

#include "frontend/character_look.h"

namespace frontend {

// What a pose needs to know of a character's animation controller at one moment, so
// posing is a pure function that tests can call without a scene or SDL.
struct AnimationSnapshot {
  std::string state = "Idle";
  // 0 … 1 through the current timed state ("Jab", "Slash", "Cast1H").
  float progress = 0;
  // Game seconds that drive the endless cycles (breathing, walking); any offset will do.
  float time = 0;
  bool walk = false;
  bool jump = false;
  bool dieBack = false;
  bool dieFront = false;
  // Game seconds since "Jump" and since "DieBack" / "DieFront" turned true.
  float jumpTime = 0;
  float dieTime = 0;
};

// A limb in two segments. Angles in radians, counter-clockwise in a character space that
// faces +x: `upper` from hanging straight down (positive swings the limb forward),
// `lower` the bend of the second segment against the first (positive bends an elbow
// forward and up, negative bends a knee back).
struct LimbPose {
  float upper = 0;
  float lower = 0;
};

// Joint angles and offsets of one frame. Offsets are fractions of the character height.
// Humanoid: arms and legs as named; quadruped: the arms are the front legs and the legs
// the hind legs (front = the near side, drawn over the body; back = the far side).
struct Pose {
  float rootX = 0;  // body moved forward (lunge) …
  float rootY = 0;  // … and up (bob), before the fall
  float lift = 0;   // up after the fall, so a lying body rests on the ground
  float fall = 0;   // whole body turned about the feet: +pi/2 lies on its back, -pi/2 on its face
  float lean = 0;   // torso tilted forward
  float headTilt = 0;  // head tilted forward (down); negative looks up
  LimbPose frontArm, backArm, frontLeg, backLeg;
  float weapon = 0;       // the weapon's angle against the front forearm
  float squash = 1;       // slime: height factor (its width follows to keep the volume)
  float jaw = 0;          // 0 … 1 mouth open
  float tail = 0;         // tail raised
  float glow = 0;         // 0 … 1 glow at the raised hand (or the head)
  float eyesClosed = 0;   // 0 … 1
  bool swinging = false;  // a weapon stroke that leaves a trail
};

// The pose of a character in the given animation state: death over everything, then the
// jump, the timed states, walking, and idle breathing.
Pose PoseCharacter(const CharacterLook& look, const AnimationSnapshot& animation);

}  // namespace frontend
