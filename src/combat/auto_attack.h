#pragma once

#include <nlohmann/json_fwd.hpp>

#include "combat/character_data.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace combat {

// Strikes the character's opponent on a timer, without input: the hero strikes the last
// enemy of the roster, every enemy strikes the hero. A strike starts the attack
// animation at once and lands its damage TimeForDamageAfterAnimationStarted later, so
// that the hit matches the swing. Everything runs on game time and waits while the game
// is paused.
//
// A tick every 0.1 s strikes when the strike is due and both sides are alive and in
// position, so strikes fall on that grid: an attack_speed of 1.6 s gives one every
// 1.6 to 1.7 s, and 0 or less one on every tick.
class AutoAttack : public platform::Component {
 public:
  static constexpr float kTickSeconds = 0.1f;
  static constexpr int kPhysicalDamage = 2;

  // From the start of the component to the first possible strike.
  float TimeBeforeFirstAttack = 2.5f;
  // From the start of a strike to its damage.
  float TimeForDamageAfterAnimationStarted = 1;
  // The attacker: the character of the same object.
  platform::Handle<CharacterData> self;
  // The current opponent; empty when there is none.
  platform::Handle<CharacterData> target;
  // Earliest game time of the next strike.
  double TimeForNextAuto = 0;

  // Template fields: "TimeBeforeFirstAttack", "TimeForDamageAfterAnimationStarted".
  void ReadFields(const nlohmann::json& fields);

  void Awake() override;
  // Arms the timer: the first tick comes TimeBeforeFirstAttack from now.
  void Start() override;

  void AutoAttackTick();
  // Whether there is an opponent alive and in position while the attacker is in
  // position; chooses the opponent again when the current one does not qualify.
  bool CanAttack();
  // Starts one strike; false when the attacker or its opponent is dead or missing.
  bool Auto();
  // Lands the damage of a strike on the opponent of this moment.
  void DealAttackDamage();
  void GetTarget();
  // Chooses the opponent again now (a new minion becomes the hero's target).
  void ResetTarget() { GetTarget(); }

 private:
  bool InReach() const;
};

}  // namespace combat
