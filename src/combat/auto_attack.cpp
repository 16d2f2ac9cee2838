/*
 * Drives strikes in two steps. A repeating tick checks whether a strike is due, looks for an
 * opponent if the present one does not qualify and starts the swing; a second scheduled call lands
 * the damage. In between, target may change or die, so the landing step checks both sides again
 * and hits whoever is the target then. Awake must register both operation names before they are
 * scheduled.
 */
#include "combat/auto_attack.h"

#include <nlohmann/json.hpp>

#include "audio/character_audio.h"
#include "combat/buff.h"
#include "combat/character_animation.h"
#include "game/calculation_util.h"
#include "game/locator.h"
#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/template.h"

namespace combat {
namespace {

// The tick and the scheduler both sum frame times; a strike due on the tick that
// fires it must not wait for the next one by a rounding error.
constexpr double kTimeEpsilon = 1e-6;

CharacterData* CharacterOf(platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<CharacterData>() : nullptr;
}

}  // namespace

void AutoAttack::ReadFields(const nlohmann::json& fields) {
  platform::ReadField(fields, "TimeBeforeFirstAttack", TimeBeforeFirstAttack);
  platform::ReadField(fields, "TimeForDamageAfterAnimationStarted",
                      TimeForDamageAfterAnimationStarted);
}

void AutoAttack::Awake() {
  RegisterOperation("AutoAttackTick", [this] { AutoAttackTick(); });
  RegisterOperation("DealAttackDamage", [this] { DealAttackDamage(); });
}

void AutoAttack::Start() {
  self = gameObject().GetComponent<CharacterData>();
  if (!self) platform::Log::Write(gameObject().name() + " has an auto-attack but no character");
  TimeForNextAuto = clock().GameTime() + TimeBeforeFirstAttack;
  InvokeRepeating("AutoAttackTick", TimeBeforeFirstAttack, kTickSeconds);
}

void AutoAttack::AutoAttackTick() {
  const double now = clock().GameTime();
  // CanAttack comes before Auto because it may choose the target that Auto strikes. The due time
  // moves only when a strike has started, so one held up for want of an opponent is tried again on
  // each tick. After a strike at 2.5 with attack_speed 1.6 the next is due at 4.1, and the epsilon
  // lets the tick at 4.1 take it instead of the one at 4.2.
  if (now + kTimeEpsilon >= TimeForNextAuto && CanAttack() && Auto()) {
    TimeForNextAuto = now + self->attack_speed;
  }
}

bool AutoAttack::InReach() const {
  return self && self->isInPosition && target && target->hp > 0 && target->isInPosition;
}

bool AutoAttack::CanAttack() {
  if (InReach()) return true;
  // Only a target that fails the check is replaced, so the attacker stays with one that still
  // qualifies.
  GetTarget();
  return InReach();
}

void AutoAttack::GetTarget() {
  if (self && self->hero) {
    target = CharacterOf(game::Locator::GetEnemy());
  } else {
    target = game::Locator::GetPlayerCharacterData();
  }
}

bool AutoAttack::Auto() {
  if (!self || self->hp <= 0 || game::Locator::GetPlayer() == nullptr || !target ||
      target->hp <= 0) {
    return false;
  }
  if (auto* animation = gameObject().GetComponent<CharacterAnimation>()) {
    animation->AttackAnimation();
  } else {
    platform::Log::Write(gameObject().name() + " strikes without an animation to show it");
  }
  Invoke("DealAttackDamage", TimeForDamageAfterAnimationStarted);
  if (auto* sounds = gameObject().GetComponent<audio::CharacterAudio>()) sounds->PlayAttackAudio();
  return true;
}

void AutoAttack::DealAttackDamage() {
  if (!target || !self || target->hp <= 0 || self->hp <= 0) {
    platform::Log::Write("Self or target has died before dealing damage.");
    return;
  }
  // Drawn once per strike, so the damage, TakeDamage and the hit sound agree on it.
  const bool crit = game::CalculationUtil::CalculateIfCrit(self->critChance);
  float damage = self->GetDamageAuto(crit);
  // Added after the crit factor: a magic weapon is not multiplied by a crit.
  for (const auto& buff : self->buffs) {
    if (buff->buffType == Buff::BUFF_MAGIC_WEAPON) damage += buff->value;
  }
  const float dealt = target->TakeDamage(damage, crit, kPhysicalDamage, 0, &gameObject());
  if (dealt > 0) {
    if (auto* sounds = gameObject().GetComponent<audio::CharacterAudio>())
      sounds->PlayHitAudio(crit);
  }
  // lifeSteal is a percentage of the damage TakeDamage reports, not of the damage sent: 40 dealt
  // at 25 heals 10.
  if (self->lifeSteal > 0) self->Heal(dealt * self->lifeSteal / 100);
}

}  // namespace combat
