#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"

namespace combat {

class CharacterAnimation;

// Walks a character in a straight line to a target object and jumps it. A character
// that comes within 1 unit of its target has arrived: it stops, stands idle and counts
// as in position for the rest of the scene. Jumps push the character's 2D physics body
// up; the landing is noticed through the child object "GroundCheck". Walking runs on
// game time, so it stands still while the game is paused.
class CharacterMovement : public platform::Component {
 public:
  static constexpr float kArrivalDistance = 1;

  // Where to walk; empty while standing.
  platform::Handle<platform::GameObject> TargetPosition;
  // Units per second of game time.
  float speed = 5;
  // The upward impulse of a jump.
  float jumpForce = 5;
  // From a jump until its landing is noticed.
  bool isJumping = false;

  // Template fields: "speed", "jumpForce".
  void ReadFields(const nlohmann::json& fields);

  // The landing check, then a step of the walk.
  void Update() override;

  void SetTargetPosition(platform::GameObject* targetPos);
  // Jumps when standing on the ground and alive; otherwise does nothing.
  void Jump();
  // Whether the child "GroundCheck" senses ground; false (logged) without one.
  bool IsGrounded() const;

 private:
  // Landing once the feet are back on the ground after having left it. The contacts of
  // the first physics step after a jump still date from before the body moved, so the
  // ground is still felt there; without this the jump would end as it starts.
  void CheckLanding();
  void Walk(const platform::GameObject& target);
  CharacterAnimation* Animation() const;

  bool leftGround_ = false;
};

}  // namespace combat
