/*
 * Checks how an animator moves between named states on the runtime's game clock. A state with a
 * duration hands over to the state it names, or to the default when it names none, while a state
 * without a table entry lasts until something else plays. Triggers either start a mapped state or
 * wait as flags to be consumed, and bools remember when they last changed. The last test fills the
 * same tables from JSON.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/runtime.h"

namespace platform {
namespace {

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each entry is a duration in seconds and the state that follows. With these, Cast1H leads to
    // Ready and Ready to the default Idle.
    animator.states["Jab"] = {0.5f, ""};
    animator.states["Cast1H"] = {1.0f, "Ready"};
    animator.states["Ready"] = {0.25f, ""};
    animator.triggerStates["Jab"] = "Jab";
  }

  Runtime runtime;
  // The order of these members matters: each is initialised from the one declared above it.
  Scene& scene = runtime.scene();
  Animator& animator = scene.CreateObject("Hero").AddComponent<Animator>();
};

TEST_F(AnimatorTest, MappedTriggerPlaysItsStateThenReturnsToTheDefaultOnGameTime) {
  runtime.Advance(1.0);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  animator.SetTrigger("Jab");
  EXPECT_EQ(animator.CurrentState(), "Jab");
  // Starting the mapped state uses the trigger up, so it can't fire a second time.
  EXPECT_FALSE(animator.GetTrigger("Jab"));
  const double started = animator.StateStartTime();
  EXPECT_DOUBLE_EQ(started, runtime.clock().GameTime());

  runtime.Advance(0.25);
  EXPECT_EQ(animator.CurrentState(), "Jab");
  // 0.25 s of a 0.5 s state is half.
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.02f);

  runtime.Advance(0.3);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  // The default state began when the jab ended, not at the frame that noticed it.
  EXPECT_DOUBLE_EQ(animator.StateStartTime(), started + 0.5);
  // Idle has no duration, so there is nothing to measure progress against and the result stays 0.
  EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, StatesStandStillWhileTheTimeScaleIsZero) {
  animator.SetTrigger("Jab");
  runtime.Advance(0.25);
  const float progress = animator.NormalizedTime();

  runtime.clock().SetTimeScale(0);
  // Five seconds would end the 0.5 s jab ten times over if states ran on real time.
  runtime.Advance(5.0);
  EXPECT_EQ(animator.CurrentState(), "Jab");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), progress);

  runtime.clock().SetTimeScale(1);
  // 0.25 + 0.3 = 0.55 s of game time, just past the end.
  runtime.Advance(0.3);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, PlayedStateFollowsItsChainAndRestartsWhenPlayedAgain) {
  animator.Play("Cast1H");
  runtime.Advance(0.5);
  animator.Play("Cast1H");
  const double restarted = animator.StateStartTime();
  // By now 1.4 s have passed since the first Play but 0.9 s since the second, so a state still
  // running proves that the second one restarted it.
  runtime.Advance(0.9);
  EXPECT_EQ(animator.CurrentState(), "Cast1H");

  // 1.1 s after the restart: Cast1H ended at 1.0 and Ready runs until 1.25.
  runtime.Advance(0.2);
  EXPECT_EQ(animator.CurrentState(), "Ready");
  EXPECT_DOUBLE_EQ(animator.StateStartTime(), restarted + 1.0);

  runtime.Advance(0.25);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, UntimedStateLastsUntilAnotherIsPlayed) {
  animator.Play("DieBack");
  runtime.Advance(30.0);
  EXPECT_EQ(animator.CurrentState(), "DieBack");
  EXPECT_NEAR(animator.TimeInState(), 30.0f, 0.01f);
  EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, UnmappedTriggersStayUntilConsumedOrReset) {
  animator.SetTrigger("Slash");
  // Setting a trigger twice does not count up: the first consume below clears it.
  animator.SetTrigger("Slash");
  runtime.Advance(1.0);
  EXPECT_TRUE(animator.GetTrigger("Slash"));
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_TRUE(animator.ConsumeTrigger("Slash"));
  EXPECT_FALSE(animator.ConsumeTrigger("Slash"));

  animator.SetTrigger("Hit");
  animator.ResetTrigger("Hit");
  EXPECT_FALSE(animator.GetTrigger("Hit"));
}

TEST_F(AnimatorTest, BoolsAndFloatsDefaultToFalseAndZero) {
  EXPECT_FALSE(animator.GetBool("Walk"));
  EXPECT_EQ(animator.GetFloat("Speed"), 0);
  animator.SetBool("Walk", true);
  animator.SetFloat("Speed", 2.5f);
  EXPECT_TRUE(animator.GetBool("Walk"));
  EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
  animator.SetBool("Walk", false);
  EXPECT_FALSE(animator.GetBool("Walk"));
}

TEST_F(AnimatorTest, BoolsRememberWhenTheirValueLastChanged) {
  runtime.Advance(2.0);
  // A bool that was never set counts as unchanged since the start.
  EXPECT_FLOAT_EQ(animator.TimeSinceBoolChanged("DieBack"), 2.0f);
  // False is already the default, so this is no change and the time runs on.
  animator.SetBool("DieBack", false);
  EXPECT_FLOAT_EQ(animator.TimeSinceBoolChanged("DieBack"), 2.0f);

  animator.SetBool("DieBack", true);
  runtime.Advance(0.5);
  // Repeating the value keeps the first moment: 0.5 + 0.25 = 0.75 s.
  animator.SetBool("DieBack", true);
  runtime.Advance(0.25);
  EXPECT_FLOAT_EQ(animator.TimeSinceBoolChanged("DieBack"), 0.75f);

  animator.SetBool("DieBack", false);
  runtime.Advance(0.5);
  EXPECT_FLOAT_EQ(animator.TimeSinceBoolChanged("DieBack"), 0.5f);
}

TEST(AnimatorFields, TablesComeFromDataAndBadEntriesAreLoggedAndSkipped) {
  Runtime runtime;
  Animator& animator = runtime.scene().CreateObject("Rig").AddComponent<Animator>();
  Log::BeginCapture();
  animator.ReadFields(nlohmann::json::parse(R"({
      "defaultState": "Stand",
      "states": {"Slash": {"duration": 0.4, "returnTo": "Stand"}, "Broken": 3,
                 "Odd": {"duration": "long"}},
      "triggerStates": {"Slash": "Slash"}})"));
  EXPECT_TRUE(Log::Contains("Broken"));
  EXPECT_TRUE(Log::Contains("duration"));
  // A table of the wrong type is logged and leaves the earlier entries in place, which is why
  // Slash still plays below.
  animator.ReadFields(nlohmann::json::parse(R"({"states": [1, 2]})"));
  EXPECT_TRUE(Log::Contains("states"));
  Log::EndCapture();

  EXPECT_EQ(animator.CurrentState(), "Stand");
  EXPECT_FALSE(animator.states.contains("Broken"));
  // A bad duration costs the entry its place, not just its time.
  EXPECT_EQ(animator.FindState("Odd"), nullptr);
  animator.SetTrigger("Slash");
  EXPECT_EQ(animator.CurrentState(), "Slash");
  runtime.Advance(0.5);
  EXPECT_EQ(animator.CurrentState(), "Stand");
}

}  // namespace
}  // namespace platform
