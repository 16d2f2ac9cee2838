/*
 * Moves a character towards a target a step per update and follows a jump from its impulse to the
 * landing. SetTargetPosition fills the target handle, and Update walks until the character is
 * close enough, then empties the handle and marks the CharacterData beside it as in position. Jump
 * sets the two flags that the landing check reads on later updates. Animation calls go along with
 * each change of state, and a missing animation is logged without stopping the movement.
 */
#include "combat/character_movement.h"

#include <nlohmann/json.hpp>

#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "combat/ground_check.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/template.h"

namespace combat {

void CharacterMovement::ReadFields(const nlohmann::json& fields) {
  platform::ReadField(fields, "speed", speed);
  platform::ReadField(fields, "jumpForce", jumpForce);
}

void CharacterMovement::Update() {
  if (isJumping) CheckLanding();
  // The handle is asked again on every update, so emptying it is all it takes to end the walk.
  if (platform::GameObject* target = TargetPosition.Get()) Walk(*target);
}

void CharacterMovement::CheckLanding() {
  if (!IsGrounded()) {
    leftGround_ = true;
    return;
  }
  if (!leftGround_) return;
  isJumping = false;
  if (CharacterAnimation* animation = Animation()) {
    animation->LandedAnimation();
    animation->IdleAnimation();
  }
}

void CharacterMovement::Walk(const platform::GameObject& target) {
  const platform::Vec3 here = gameObject().Position();
  const platform::Vec3 there = target.Position();
  // This distance includes depth, while the walk changes only x and y and writes z as 0. The
  // target's depth therefore has to lie within 1 unit of the character's for it to arrive.
  if ((there - here).Length() < kArrivalDistance) {
    TargetPosition.Reset();
    if (auto* data = gameObject().GetComponent<CharacterData>()) {
      data->isInPosition = true;
    } else {
      platform::Log::Write(gameObject().name() + " arrived but has no character to mark");
    }
    if (CharacterAnimation* animation = Animation()) animation->IdleAnimation();
    return;
  }
  // In the side-view plane only; depth is dropped.
  platform::Vec3 step{there.x - here.x, there.y - here.y, 0};
  const float distance = step.Length();
  const float reach = speed * clock().DeltaTime();
  // Cuts the step to what the speed allows: at speed 5 and a delta of 0.02 the reach is 0.1, so a
  // distance of 4 is scaled by 0.025. A shorter distance is taken whole, which prevents
  // overshooting and a division by zero.
  if (distance > reach) step = step * (reach / distance);
  gameObject().SetPosition({here.x + step.x, here.y + step.y, 0});
}

void CharacterMovement::SetTargetPosition(platform::GameObject* targetPos) {
  TargetPosition = targetPos;
  if (CharacterAnimation* animation = Animation()) animation->WalkAnimation();
}

void CharacterMovement::Jump() {
  const auto* data = gameObject().GetComponent<CharacterData>();
  if (!IsGrounded() || data == nullptr || data->hp <= 0) return;
  auto* body = gameObject().GetComponent<platform::Rigidbody2D>();
  if (body == nullptr) {
    platform::Log::Write(gameObject().name() + " cannot jump without a physics body");
    return;
  }
  isJumping = true;
  // Still true from the previous landing, which does not clear it, so without this line a second
  // jump would count as landed at once.
  leftGround_ = false;
  if (CharacterAnimation* animation = Animation()) animation->JumpAnimation();
  body->AddImpulse({0, jumpForce});
}

bool CharacterMovement::IsGrounded() const {
  const platform::GameObject* child = gameObject().Find(GroundCheck::kObjectName);
  const GroundCheck* check = child != nullptr ? child->GetComponent<GroundCheck>() : nullptr;
  if (check == nullptr) {
    platform::Log::Write(gameObject().name() + " has no GroundCheck to tell if it stands");
    return false;
  }
  return check->isGrounded;
}

CharacterAnimation* CharacterMovement::Animation() const {
  auto* animation = gameObject().GetComponent<CharacterAnimation>();
  if (animation == nullptr) platform::Log::Write(gameObject().name() + " has no animation");
  return animation;
}

}  // namespace combat
