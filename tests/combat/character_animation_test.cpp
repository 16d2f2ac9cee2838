/*
 * Checks which animator triggers, bools and states CharacterAnimation sets for each action. Attack
 * and death choose between two poses by one random draw, so a helper learns the draws of a fixed
 * seed, reseeds and replays them against the real calls. The rest covers walking, jumping,
 * casting, a deadly hit and the lookups: the animator may sit on a child or come later, and the
 * hero's animation must be found anew when the hero is replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "game/locator.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace combat {
namespace {

using platform::Animator;
using platform::GameObject;

class AnimationScene : public testing::Test {
 protected:
  // The animator is added before the animation, so that it is there when the animation looks for
  // it. The pointers refer into the runtime's scene and must not outlive it.
  AnimationScene() {
    object = &runtime.scene().CreateObject("Hero", "Player");
    rig = &object->AddComponent<Animator>();
    animation = &object->AddComponent<CharacterAnimation>();
  }

  platform::Runtime runtime;
  GameObject* object = nullptr;
  Animator* rig = nullptr;
  CharacterAnimation* animation = nullptr;
};

// Calls `act` once per integer draw of 0 … 99 that a fixed seed gives, and expects
// `above` after a draw above 50 and `atOrBelow` otherwise, as `outcome` reads it.
void ExpectSplitOverTheDraw(const std::function<void()>& act,
                            const std::function<std::string()>& outcome, const std::string& above,
                            const std::string& atOrBelow) {
  constexpr int kDraws = 1000;
  platform::Random::Seed(2024);
  std::vector<int> draws;
  for (int i = 0; i < kDraws; ++i) draws.push_back(platform::Random::Range(0, 100));
  // The seed reaches both sides of the boundary.
  ASSERT_NE(std::find(draws.begin(), draws.end(), 50), draws.end());
  // 51 is the lowest draw for the upper side and 50 the highest for the lower, so a boundary off
  // by one fails.
  ASSERT_NE(std::find(draws.begin(), draws.end(), 51), draws.end());

  // The same seed again, so act meets the listed draws in order. It must draw exactly once per
  // call and outcome not at all, or the two fall out of step.
  platform::Random::Seed(2024);
  for (int draw : draws) {
    act();
    ASSERT_EQ(outcome(), draw > 50 ? above : atOrBelow) << "after a draw of " << draw;
  }
}

TEST_F(AnimationScene, AttackTriggersJabAboveFiftyAndSlashOtherwise) {
  ExpectSplitOverTheDraw([this] { animation->AttackAnimation(); },
                         [this] {
                           // Both are consumed each time; a trigger left set would be counted for
                           // the next draw.
                           const bool jab = rig->ConsumeTrigger("Jab");
                           const bool slash = rig->ConsumeTrigger("Slash");
                           return jab == slash ? std::string("both or none")
                                               : std::string(jab ? "Jab" : "Slash");
                         },
                         "Jab", "Slash");
}

TEST_F(AnimationScene, DeathFallsBackAboveFiftyAndForwardOtherwiseAndRespawnStandsUp) {
  ExpectSplitOverTheDraw(
      [this] { animation->DieAnimation(); },
      [this] {
        const bool back = rig->GetBool("DieBack");
        const bool front = rig->GetBool("DieFront");
        // Gets the character up again once the poses are read, since one left over from this draw
        // would spoil the next.
        animation->Respawn();
        if (rig->GetBool("DieBack") || rig->GetBool("DieFront") || !rig->GetBool("Stand")) {
          return std::string("still down after the respawn");
        }
        return back == front ? std::string("both or none")
                             : std::string(back ? "DieBack" : "DieFront");
      },
      "DieBack", "DieFront");
}

TEST_F(AnimationScene, WalkJumpAndLandingSetThePoseBoolsAndLogTheJump) {
  platform::Log::BeginCapture();
  animation->WalkAnimation();
  EXPECT_TRUE(rig->GetBool("Walk"));
  animation->JumpAnimation();
  EXPECT_TRUE(rig->GetBool("Jump"));
  EXPECT_TRUE(platform::Log::Contains("Calling JumpAnimation"));
  EXPECT_FALSE(platform::Log::Contains("Calling LandedAnimation"));

  animation->LandedAnimation();
  EXPECT_TRUE(platform::Log::Contains("Calling LandedAnimation"));
  platform::Log::EndCapture();
  // Landing clears the walk too, though it was set before the jump.
  EXPECT_FALSE(rig->GetBool("Walk"));
  EXPECT_FALSE(rig->GetBool("Jump"));
  EXPECT_TRUE(rig->GetBool("Stand"));
}

TEST_F(AnimationScene, EverySpellPlaysTheCastStateAtOnce) {
  rig->states["Cast1H"] = {0.5f, ""};
  // Moves the clock off 0, so that a start time never set cannot pass.
  runtime.Advance(1);
  animation->SpellAnimation("Blast");
  EXPECT_EQ(rig->CurrentState(), "Cast1H");
  EXPECT_DOUBLE_EQ(rig->StateStartTime(), runtime.clock().GameTime());
  // The rig is already in Cast1H; the second cast must still move the start from 1.0 to 1.2 s.
  runtime.Advance(0.2);
  animation->SpellAnimation("Heal");
  EXPECT_DOUBLE_EQ(rig->StateStartTime(), runtime.clock().GameTime());  // started again
}

TEST_F(AnimationScene, ACharacterKilledByAHitLiesDownInExactlyOnePose) {
  auto& data = object->AddComponent<CharacterData>();
  // Below zero, so that the hit cannot be blocked.
  data.baseBlockChance = -1;
  // A frame of no length lets the new component start before it is hit.
  runtime.Frame(0);
  data.TakeDamage(1000, false, 1, 0, nullptr);
  ASSERT_FALSE(data.IsAlive());
  EXPECT_NE(rig->GetBool("DieBack"), rig->GetBool("DieFront"));
}

TEST(AnimatorLookup, TheAnimatorMayLiveOnAChildOrArriveAfterTheAnimation) {
  platform::Runtime runtime;
  GameObject& withChild = runtime.scene().CreateObject("Boss");
  GameObject& rigObject = runtime.scene().CreateObject("Rig", "Untagged", &withChild);
  auto& childRig = rigObject.AddComponent<Animator>();
  auto& found = withChild.AddComponent<CharacterAnimation>();
  EXPECT_EQ(found.character.Get(), &childRig);

  GameObject& late = runtime.scene().CreateObject("Minion");
  auto& animation = late.AddComponent<CharacterAnimation>();
  platform::Log::BeginCapture();
  // Without an animator the call only logs, and the next one looks again.
  animation.WalkAnimation();
  EXPECT_TRUE(platform::Log::Contains("Minion has no animator to animate"));
  platform::Log::EndCapture();
  auto& lateRig = late.AddComponent<Animator>();
  animation.WalkAnimation();
  EXPECT_TRUE(lateRig.GetBool("Walk"));
}

TEST(PlayerAnimationLookup, IsCachedAndFoundAgainForANewHero) {
  platform::Runtime runtime;
  EXPECT_EQ(game::Locator::GetPlayerAnimation(), nullptr);
  GameObject& first = runtime.scene().CreateObject("Hero", "Player");
  auto& firstAnimation = first.AddComponent<CharacterAnimation>();
  EXPECT_EQ(game::Locator::GetPlayerAnimation(), &firstAnimation);

  runtime.scene().Destroy(first);
  // A frame passes for the removal before a new hero takes the tag; the cached first animation
  // must not be returned after that.
  runtime.Frame(0);
  GameObject& second = runtime.scene().CreateObject("Hero", "Player");
  auto& secondAnimation = second.AddComponent<CharacterAnimation>();
  EXPECT_EQ(game::Locator::GetPlayerAnimation(), &secondAnimation);
}

}  // namespace
}  // namespace combat
