/*
 * Turns animation requests into parameter changes on the character's Animator. Calls go through
 * Controller, which repeats the lookup while the handle is empty and returns null after logging,
 * so a character without an animator just skips the pose. The pose and death bools stay raised
 * until IdleAnimation or Respawn lowers them.
 */
#include "combat/character_animation.h"

#include "game/calculation_util.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace combat {
namespace {

// Draws above this pick the first of two poses: 49 of the 100 outcomes.
constexpr int kSplit = 50;

bool FirstOfTwo() {
  return game::CalculationUtil::GetRandomInt(0, 100) > kSplit;
}

}  // namespace

void CharacterAnimation::Awake() {
  character = gameObject().GetComponentInChildren<platform::Animator>();
}

platform::Animator* CharacterAnimation::Controller() {
  // Catches an animator that was added to the object or a child after Awake.
  if (!character) character = gameObject().GetComponentInChildren<platform::Animator>();
  if (!character) {
    platform::Log::Write(gameObject().name() + " has no animator to animate");
  }
  return character.Get();
}

void CharacterAnimation::SetBool(const char* name, bool value) {
  if (platform::Animator* animator = Controller()) animator->SetBool(name, value);
}

void CharacterAnimation::AttackAnimation() {
  const char* trigger = FirstOfTwo() ? "Jab" : "Slash";
  if (platform::Animator* animator = Controller()) animator->SetTrigger(trigger);
}

void CharacterAnimation::SpellAnimation(const std::string&) {
  if (platform::Animator* animator = Controller()) animator->Play("Cast1H");
}

void CharacterAnimation::DieAnimation() {
  SetBool(FirstOfTwo() ? "DieBack" : "DieFront", true);
}

void CharacterAnimation::WalkAnimation() {
  SetBool("Walk", true);
}

void CharacterAnimation::IdleAnimation() {
  if (platform::Animator* animator = Controller()) {
    // Walk and Jump are both lowered, whichever was raised, so landing ends a walk pose as well.
    animator->SetBool("Walk", false);
    animator->SetBool("Jump", false);
    animator->SetBool("Stand", true);
  }
}

void CharacterAnimation::Respawn() {
  if (platform::Animator* animator = Controller()) {
    // Which of the two DieAnimation raised is not remembered, so both are lowered before standing
    // up.
    animator->SetBool("DieBack", false);
    animator->SetBool("DieFront", false);
    animator->SetBool("Stand", true);
  }
}

void CharacterAnimation::JumpAnimation() {
  platform::Log::Write("Calling JumpAnimation");
  SetBool("Jump", true);
}

void CharacterAnimation::LandedAnimation() {
  platform::Log::Write("Calling LandedAnimation");
  IdleAnimation();
}

}  // namespace combat
