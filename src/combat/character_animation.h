#pragma once

#include <string>

#include "combat/combat_events.h"
#include "platform/animation/animator.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace combat {

// Sets the parameters of the character's animation controller that the game owns:
// the attack triggers "Jab" and "Slash", the death bools "DieBack" and "DieFront", the
// pose bools "Walk", "Jump" and "Stand", and the directly played state "Cast1H". The
// controller's states and transitions behind these names are content data.
//
// It listens to its character's combat events and shows the death pose when the
// character dies.
class CharacterAnimation : public platform::Component, public CombatEvents {
 public:
  // The animation controller of the character's sprite rig: on the same object or on
  // one of its children.
  platform::Handle<platform::Animator> character;

  void Awake() override;
  void OnDied() override { DieAnimation(); }

  // "Jab" or "Slash", split over an integer draw of 0 … 99 (Jab above 50).
  void AttackAnimation();
  // The cast pose; every spell uses the same one.
  void SpellAnimation(const std::string& spellname);
  // Falls backwards or forwards, split over a draw like the attack.
  void DieAnimation();
  void WalkAnimation();
  void IdleAnimation();
  // Stands up again after a death (the return to the menu).
  void Respawn();
  void JumpAnimation();
  void LandedAnimation();

 private:
  // The controller, looked up again when Awake found none; null (logged) without one.
  platform::Animator* Controller();
  void SetBool(const char* name, bool value);
};

}  // namespace combat
