#pragma once

#include "frontend/character_look.h"
#include "frontend/character_pose.h"
#include "platform/vec2.h"

namespace frontend {

// Plane geometry of the rigs, in a character space of world units with the feet at the
// origin, +x forward and +y up. Angles are radians, counter-clockwise.
platform::Vec2 Rotate(platform::Vec2 v, float angle);
// The unit direction `angle` counter-clockwise from straight down.
platform::Vec2 Down(float angle);

// Body measures of a rig, in world units, from its look.
struct RigMeasures {
  float headRadius;
  float neck;
  float torso;  // pelvis to neck; the quadruped's body length
  float chest;  // torso width at the shoulders; the quadruped's body depth
  float waist;
  float upperArm;
  float forearm;
  float thigh;
  float shin;
  float footHeight;
  float footLength;
  float limbRadius;
  float shoulderDrop;  // shoulder joint below the neck
};
RigMeasures MeasureRig(const CharacterLook& look);

// A two-segment limb placed in character space; angles are directions from down.
struct PlacedLimb {
  platform::Vec2 root, joint, end;
  float upperAngle = 0;
  float lowerAngle = 0;
};

// Where the parts of a humanoid or a quadruped are in one pose. For the quadruped the
// arms are the front legs, `pelvis` the hind hips, `shoulder` the front hips and
// `torsoAngle` the pitch of the body.
struct Skeleton {
  platform::Vec2 pelvis, neck, shoulder, headCentre;
  float torsoAngle = 0;  // counter-clockwise from upright (quadruped: from level)
  float headAngle = 0;   // counter-clockwise from upright
  PlacedLimb frontArm, backArm, frontLeg, backLeg;
  float weaponAngle = 0;  // direction of the weapon from the front hand, from down
};

Skeleton SolveSkeleton(const CharacterLook& look, const Pose& pose);

}  // namespace frontend
