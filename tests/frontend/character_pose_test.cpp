/*
 * Checks poses as numbers, without drawing: an animation snapshot and a look go through
 * PoseCharacter and SolveSkeleton, and the tests compare joint positions, angles and glow. Limits
 * are scaled by the rig's own measures or the character's height, so they hold if the hero is
 * resized. In these coordinates y grows upwards and the hero faces positive x. The last two tests
 * cover the step before, in which SnapshotOf turns a running Animator into such a snapshot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/character_looks.h"
#include "frontend/animation_snapshot.h"
#include "frontend/character_pose.h"
#include "frontend/character_skeleton.h"
#include "frontend/snapshot_builders.h"
#include "platform/runtime.h"

namespace frontend {
namespace {

// Dereferences without a check, so the hero's look must be readable; the problem text is dropped.
CharacterLook Hero() {
  std::string problem;
  return *ReadCharacterLook(content::HeroLook(), problem);
}

Skeleton Solve(const CharacterLook& look, const AnimationSnapshot& animation) {
  return SolveSkeleton(look, PoseCharacter(look, animation));
}

// One frame of exactly `seconds`, so states are where the test expects them.
void Step(platform::Runtime& runtime, double seconds) {
  runtime.Advance(seconds, seconds);
}

// Which foot leads, sampled over two seconds: walking swaps the lead again and again with
// one foot always on the ground; standing keeps the same stance.
TEST(CharacterPose, WalkingAlternatesTheLegsWithAFootOnTheGround) {
  const CharacterLook hero = Hero();
  const RigMeasures m = MeasureRig(hero);
  for (const bool walk : {true, false}) {
    int swaps = 0;
    float previousLead = 0;
    for (int i = 0; i <= 80; ++i) {
      // 81 samples, 25 ms apart, from 0 to 2 s. The standing run uses the same times with `walk`
      // off, so any swap it showed would come from something other than walking.
      AnimationSnapshot a = Walking(i * 0.025f);
      a.walk = walk;
      const Skeleton s = Solve(hero, a);
      const float lead = s.frontLeg.end.x - s.backLeg.end.x;
      // A swap is a change of sign in the lead. The first sample has no predecessor, and
      // previousLead still holds its initial 0, so it is left out.
      if (i > 0 && (lead > 0) != (previousLead > 0)) ++swaps;
      previousLead = lead;
      const float lowest = std::min(s.frontLeg.end.y, s.backLeg.end.y);
      EXPECT_NEAR(lowest, m.footHeight, 0.02f) << "at " << a.time << " s";
    }
    if (walk)
      EXPECT_GE(swaps, 4);
    else
      EXPECT_EQ(swaps, 0);
  }
}

TEST(CharacterPose, AJabThrustsTheWeaponArmForwardWithThePointAhead) {
  const CharacterLook hero = Hero();
  const Skeleton idle = Solve(hero, {});
  float bestReach = -1;
  Skeleton best;
  for (int i = 0; i <= 20; ++i) {
    const Skeleton s = Solve(hero, InState("Jab", i / 20.0f));
    // Keeps the sample with the furthest hand, so the test does not depend on when in the state
    // the thrust peaks.
    if (s.frontArm.end.x > bestReach) {
      bestReach = s.frontArm.end.x;
      best = s;
    }
  }
  const RigMeasures m = MeasureRig(hero);
  // The hand must gain over 40% of the arm's length on the rest pose, with the weapon pointing
  // almost straight ahead at that moment.
  EXPECT_GT(bestReach - idle.frontArm.end.x, 0.4f * (m.upperArm + m.forearm));
  EXPECT_GT(Down(best.weaponAngle).x, 0.9f);
  // Over at the end of the state: back to the rest pose.
  const Skeleton after = Solve(hero, InState("Jab", 1));
  EXPECT_NEAR(after.frontArm.end.x, idle.frontArm.end.x, 1e-3f);
  EXPECT_NEAR(after.frontArm.end.y, idle.frontArm.end.y, 1e-3f);
}

TEST(CharacterPose, ASlashRaisesTheWeaponOverTheHeadAndCutsDownInFront) {
  const CharacterLook hero = Hero();
  bool raisedBehind = false;
  bool cutInFront = false;
  for (int i = 0; i <= 20; ++i) {
    const Skeleton s = Solve(hero, InState("Slash", i / 20.0f));
    const platform::Vec2 blade = Down(s.weaponAngle);
    // The order matters: the cut counts only once the weapon has been raised behind. One sample
    // cannot satisfy both, since blade.x would have to be below 0 and above 0.5.
    if (s.frontArm.end.y > s.headCentre.y && blade.x < 0) raisedBehind = true;
    if (raisedBehind && blade.x > 0.5f && blade.y < 0) cutInFront = true;
  }
  EXPECT_TRUE(raisedBehind);
  EXPECT_TRUE(cutInFront);
}

TEST(CharacterPose, CastingRaisesTheFreeHandWithAGlowThatComesAndGoes) {
  const CharacterLook hero = Hero();
  const Pose middle = PoseCharacter(hero, InState("Cast1H", 0.5f));
  const Skeleton s = SolveSkeleton(hero, middle);
  EXPECT_GT(s.backArm.end.y, s.shoulder.y);
  EXPECT_GT(middle.glow, 0.9f);
  // Exactly 0 at both ends, so the glow neither pops in at the start nor lingers after the state.
  EXPECT_EQ(PoseCharacter(hero, InState("Cast1H", 0)).glow, 0);
  EXPECT_EQ(PoseCharacter(hero, InState("Cast1H", 1)).glow, 0);
}

TEST(CharacterPose, AJumpTucksTheLegs) {
  const CharacterLook hero = Hero();
  const RigMeasures m = MeasureRig(hero);
  const Skeleton s = Solve(hero, Jumping(1));
  // Both feet must be pulled up to within 60% of a stretched leg's length below the pelvis.
  for (const PlacedLimb* leg : {&s.frontLeg, &s.backLeg})
    EXPECT_LT(s.pelvis.y - leg->end.y, 0.6f * (m.thigh + m.shin));
}

// A death starts standing, falls, and ends lying on the ground: on the back with the head
// behind the feet, or on the face with the head ahead of them.
TEST(CharacterPose, DyingFallsAndEndsLyingDown) {
  const CharacterLook hero = Hero();
  const RigMeasures m = MeasureRig(hero);
  for (const bool back : {true, false}) {
    AnimationSnapshot a = DyingFor(back, 0);
    const Skeleton start = Solve(hero, a);
    EXPECT_GT(start.headCentre.y, 0.8f * hero.height);
    // The same death seen at three times: 0 s upright, 0.3 s on the way down, 5 s at rest.
    a.dieTime = 0.3f;
    const Skeleton falling = Solve(hero, a);
    EXPECT_LT(falling.headCentre.y, start.headCentre.y);
    a.dieTime = 5;
    const Skeleton lying = Solve(hero, a);
    // A head resting on the ground has its centre about one radius up; the two limits allow half a
    // radius either way. Pelvis and neck at nearly equal height mean the trunk is flat.
    EXPECT_LT(lying.headCentre.y, 1.5f * m.headRadius);
    EXPECT_GT(lying.headCentre.y, 0.5f * m.headRadius);
    EXPECT_LT(std::abs(lying.pelvis.y - lying.neck.y), 0.1f * hero.height);
    if (back)
      EXPECT_LT(lying.headCentre.x, -0.7f * hero.height);
    else
      EXPECT_GT(lying.headCentre.x, 0.7f * hero.height);
    EXPECT_EQ(PoseCharacter(hero, a).eyesClosed, 1);
  }
}

// Every rig gives finite joints in every state, including the odd ones.
TEST(CharacterPose, EveryRigPosesEveryStateWithFiniteJoints) {
  for (const char* kind :
       {"Goblin", "Skeleton", "Bandit", "Wolf", "Slime", "Stone Golem", "Flame Warden", "Nobody"}) {
    std::string problem;
    const CharacterLook look = *ReadCharacterLook(content::EnemyLook(kind), problem);
    for (const char* state : {"Idle", "Jab", "Slash", "Cast1H", "Dance"}) {
      for (const float progress : {0.0f, 0.4f, 1.0f}) {
        AnimationSnapshot a = InState(state, progress);
        // Flags pile up with progress: none at 0, walking at 0.4, walking and jumping at 1.
        // "Dance" is no state the other tests use and adds a death on top, while "Nobody" is no
        // known enemy, so fallbacks and clashing flags are covered as well.
        a.walk = progress > 0.3f;
        a.jump = progress > 0.9f;
        a.dieFront = std::string(state) == "Dance";
        a.dieTime = progress;
        const Pose pose = PoseCharacter(look, a);
        const Skeleton s = SolveSkeleton(look, pose);
        for (const float value : {s.headCentre.x, s.headCentre.y, s.frontArm.end.x, s.backLeg.end.y,
                                  pose.squash, s.weaponAngle})
          EXPECT_TRUE(std::isfinite(value)) << kind << " " << state << " " << progress;
      }
    }
  }
}

// The snapshot follows the animator set up with the game's animator fields.
TEST(AnimationSnapshotOf, ReadsStatesProgressAndWhenTheBoolsChanged) {
  platform::Runtime runtime;
  platform::Animator& animator =
      runtime.scene().CreateObject("Rig").AddComponent<platform::Animator>();
  animator.ReadFields(content::CharacterAnimatorFields());
  Step(runtime, 1.0);
  EXPECT_EQ(SnapshotOf(&animator, 1, 0).state, "Idle");

  animator.SetTrigger("Jab");
  Step(runtime, content::kJabSeconds / 2);
  AnimationSnapshot a = SnapshotOf(&animator, 0, 0);
  EXPECT_EQ(a.state, "Jab");
  EXPECT_NEAR(a.progress, 0.5f, 0.02f);
  // Half the jab was already played, so another full length runs past its end and the animator
  // falls back to Idle.
  Step(runtime, content::kJabSeconds);
  EXPECT_EQ(SnapshotOf(&animator, 0, 0).state, "Idle");

  animator.Play("Cast1H");
  Step(runtime, content::kCast1HSeconds / 4);
  EXPECT_NEAR(SnapshotOf(&animator, 0, 0).progress, 0.25f, 0.02f);

  // Both bools are set before the step, so dieTime equals the 0.5 s just advanced.
  animator.SetBool("Walk", true);
  animator.SetBool("DieFront", true);
  Step(runtime, 0.5);
  // The third argument is added to the time: 7 + 0.5 gives the 7.5 expected below.
  a = SnapshotOf(&animator, 7, 0.5f);
  EXPECT_TRUE(a.walk);
  EXPECT_TRUE(a.dieFront);
  EXPECT_FALSE(a.dieBack);
  EXPECT_NEAR(a.dieTime, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(a.time, 7.5f);
}

TEST(AnimationSnapshotOf, AStateMissingFromTheTableRunsOverItsUsualTime) {
  platform::Runtime runtime;
  platform::Animator& animator =
      runtime.scene().CreateObject("Rig").AddComponent<platform::Animator>();
  // ReadFields is not called here, so the animator has no state table and progress must come from
  // the usual length of a slash.
  animator.Play("Slash");
  Step(runtime, content::kSlashSeconds / 2);
  EXPECT_NEAR(SnapshotOf(&animator, 0, 0).progress, 0.5f, 0.02f);
  // Far past the end, progress stops at 1 instead of growing on.
  Step(runtime, 10);
  EXPECT_EQ(SnapshotOf(&animator, 0, 0).progress, 1);
  // A null animator is allowed and reads as Idle.
  EXPECT_EQ(SnapshotOf(nullptr, 3, 0).state, "Idle");
}

}  // namespace
}  // namespace frontend
