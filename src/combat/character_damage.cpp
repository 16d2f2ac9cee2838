// Damage, healing and death of a character.
#include <algorithm>
#include <cmath>
#include <memory>

#include "audio/character_audio.h"
#include "combat/character_data.h"
#include "combat/combat_events.h"
#include "game/calculation_util.h"
#include "game/game.h"
#include "game/locator.h"
#include "items/loot_table.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "ui/buff_ui.h"
#include "ui/scrolling_combat_text.h"

namespace combat {
namespace {

constexpr int kPhysical = 2;
constexpr int kMagic = 4;
constexpr int kThorns = 8;
constexpr float kImmune = -1;
// A killed enemy stays in the scene, and in the roster, this long.
constexpr float kCorpseSeconds = 1.25f;

// The resistance a damage type meets, or null for true damage and unknown types.
const float* ResistanceFor(const CharacterData& target, int damageType) {
  switch (damageType) {
    case kPhysical:
    case kThorns:
      return &target.armor;
    case kMagic:
      return &target.magicResistance;
    default:
      return nullptr;
  }
}

// Nearest integer, halves to the even neighbour.
int RoundHalfEven(double value) {
  // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// The steps run in a fixed order: reflection, block, resistance, shield, hit points. A hit stopped
// by block or immunity returns 0 before the shield is reached, so it spends none of it.
float CharacterData::TakeDamage(float damage, bool crit, int damageType, float penetration,
                                platform::GameObject* source) {
  // An enemy's corpse stays in the scene for a while and can still be hit; returning here keeps
  // CharacterDied from running again for it.
  if (hp <= 0) return 0;

  // Reflected from the incoming damage, before block, resistance and shield; a thorns
  // hit never reflects again, so two thorny characters do not bounce forever.
  if (damageType != kThorns && thorns > 0 && source != nullptr) {
    if (auto* attacker = source->GetComponent<CharacterData>()) {
      // Thorns is a percentage: 20 against a hit of 50 sends back 10, which then meets the
      // attacker's own block and armor. It can kill the attacker before this hit is settled.
      attacker->TakeDamage(thorns / 100 * damage, false, kThorns, 0, &gameObject());
    }
  }

  // Draws run from 0 to 99, so a chance of 99 or more blocks each hit that gets this far.
  if (blockChance >= static_cast<float>(game::CalculationUtil::GetRandomInt(0, 100))) {
    CreateScrollingCombatText("Blocked");
    PlayNamedSound("Blocked");
    return 0;
  }

  float mitigated = damage;
  if (const float* resistance = ResistanceFor(*this, damageType)) {
    // The marker must be caught before the reduction, which would otherwise calculate with -1 as a
    // resistance. Damage without a resistance skips this test and so ignores immunity.
    if (*resistance == kImmune) {
      CreateScrollingCombatText("Immune");
      PlayNamedSound("Immune");
      return 0;
    }
    mitigated =
        game::CalculationUtil::CalculateDamageAfterReduction(*resistance, penetration, damage);
  }

  const float amount = GetDamageAfterShield(mitigated);
  hp -= amount;
  CreateScrollingCombatText(amount, damageType, crit);
  if (hp <= 0) CharacterDied();
  return hp > 0 ? amount : hp + damage;
}

// Only the first magic shield in the list absorbs. A shield of 50 against 30 keeps 20 and lets
// nothing through; a shield of 30 against 50 is taken off and lets 20 through. An exact match also
// uses the shield up and lets 0 through.
float CharacterData::GetDamageAfterShield(float damageAfterArmor) {
  std::shared_ptr<Buff> shield;
  for (const std::shared_ptr<Buff>& buff : buffs) {
    if (buff->buffType == Buff::BUFF_MAGIC_SHIELD) {
      shield = buff;
      break;
    }
  }
  if (!shield) return damageAfterArmor;
  if (shield->value - damageAfterArmor > 0) {
    shield->value -= damageAfterArmor;
    return 0;
  }
  platform::Log::Write("Shield could not block any more damage, removing buff");
  if (ui::BuffUI* bar = game::Locator::GetPlayerBuffUI()) {
    bar->RemoveBuffFromUI(*shield);
  } else {
    platform::Log::Write("The hero has no buff bar to take the used-up shield off");
  }
  // The local shared pointer keeps the record readable here, even if the bar's removal released
  // the other owners.
  return damageAfterArmor - shield->value;
}

void CharacterData::Heal(float amount) {
  // Healing cannot revive: a character at zero stays dead.
  if (hp <= 0) return;
  const float old = hp;
  hp = std::min(maxHp, old + amount);
  float shown = amount;
  // The text shows what was really gained: 30 healed at 90 of 100 hit points shows 10, and at full
  // health nothing appears. The negated amount sets a heal apart from damage for the text and the
  // listeners.
  if (std::abs(amount) > maxHp - old) shown = maxHp - old;
  if (shown > 0) CreateScrollingCombatText(-shown, kMagic, false);
}

// An autoDamage of 10 gives bounds of 8 and 12; the upper one is left out of the draw, so results
// run from 8 to 11. A critical multiplier of 2 is applied after the draw and turns those into 16
// to 22.
float CharacterData::GetDamageAuto(bool crit) const {
  const int lo = RoundHalfEven(static_cast<double>(autoDamage) * 0.8);
  const int hi = RoundHalfEven(static_cast<double>(autoDamage) * 1.2);
  const auto value = static_cast<float>(game::CalculationUtil::GetRandomInt(lo, hi));
  return crit ? value * critDamageMultiplier : value;
}

// Experience and loot are given out before Game hears of an enemy's death. Sound, listeners and
// buff bar follow while the object still exists, since its removal is only scheduled at the end.
void CharacterData::CharacterDied() {
  game::Game* game = game::Locator::GetGame();
  if (game == nullptr) platform::Log::Write("A character died but there is no Game to tell");
  if (hero) {
    if (game != nullptr) game->PlayerDied();
  } else {
    GiveExperienceToHero();
    items::LootTable::GenerateLoot(this);
    if (game != nullptr) game->EnemyDied(*this);
  }
  if (auto* sounds = gameObject().GetComponent<audio::CharacterAudio>()) sounds->PlayDeathAudio();
  Notify([](CombatEvents& listener) { listener.OnDied(); });
  if (auto* bar = gameObject().GetComponent<ui::BuffUI>()) bar->RemoveAllFromUI();
  // Only enemies are removed; the hero's object outlives its death. The name must match the
  // operation registered in Awake.
  if (!hero) Invoke("DestroyObject", kCorpseSeconds);
}

void CharacterData::GiveExperienceToHero() {
  CharacterData* player = game::Locator::GetPlayerCharacterData();
  if (player == nullptr) {
    platform::Log::Write("An enemy died but there is no hero to take its experience");
    return;
  }
  // For an enemy, `xp` is the reward that CalculateXp set at its start.
  player->AddXp(xp);
}

void CharacterData::CreateScrollingCombatText(const std::string& text) {
  if (auto* shown = ui::ScrollingCombatText::CreateAt(gameObject())) shown->SetValue(text);
  // Sent even when no text could be created, so listeners do not depend on the display.
  Notify([&text](CombatEvents& listener) { listener.OnCombatWord(text); });
}

void CharacterData::CreateScrollingCombatText(float amount, int type, bool crit) {
  if (auto* shown = ui::ScrollingCombatText::CreateAt(gameObject())) {
    shown->SetValue(amount, type, crit);
  }
  Notify([=](CombatEvents& listener) { listener.OnCombatAmount(amount, type, crit); });
}

void CharacterData::PlayNamedSound(const std::string& name) {
  if (auto* sounds = gameObject().GetComponent<audio::CharacterAudio>()) {
    sounds->PlayAudioWithName(name);
  }
}

void CharacterData::DestroyObject() {
  scene().Destroy(gameObject());
}

}  // namespace combat
