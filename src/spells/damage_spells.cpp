/*
 * Defines six attack spells of one shape: building a spell writes its constants into the record
 * through Refresh, and Execute turns the record's Value into damage on an enemy. BigSwing and
 * ShieldBash take Value from the hero's stats in Initiate, and Burn picks its target and tick
 * count there, so Initiate has to run before Execute. The record is shared with the caller, so
 * what these methods write stays in it after the spell object is gone.
 */
#include "spells/damage_spells.h"

#include <cmath>
#include <utility>

#include "combat/buff.h"
#include "combat/character_data.h"
#include "game/locator.h"
#include "platform/log.h"
#include "spells/spell_constants.h"
#include "spells/spell_flags.h"
#include "ui/buff_ui.h"

namespace spells {
namespace {

// Half the hero's auto-attack damage, taken to the nearest whole number with halves to
// the even neighbour, plus the swing's base damage; nullopt without a hero.
std::optional<float> SwingValue() {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr) return std::nullopt;
  // An autoDamage of 25 gives 12.5, which goes to 12, so the swing is worth 22; 27 gives 13.5,
  // which goes to 14, so it is worth 24.
  const double half = std::nearbyint(static_cast<double>(hero->autoDamage) * 0.5);
  return static_cast<float>(half) + BigSwing::baseDamge;
}

}  // namespace

Fireball::Fireball(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> Fireball::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Icon_Fireball_128",
                                    .sentence = "Hurl a flaming fireball against your enemies",
                                    .value = 30,
                                    .cooldown = 5,
                                    .castTime = 1.9f,
                                    .spellType = SpellType::MAGIC,
                                    .statMulti = BASE_SCALE_MAGIC});
}

void Fireball::Execute() {
  // The 30 is a base that rank and stat multiply: at rank 0, for a record scaling with
  // intelligence and a hero with 100 of it, the amount is 30 × (3.5 + 1) = 135.
  DamageCurrentEnemy(GetValueByRankAndScaling());
}

BigSwing::BigSwing(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> BigSwing::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  spell = Refresh(std::move(spell), {.icon = "Weapon_21",
                                     .sentence = "Swing your big axe against your enemy.",
                                     .cooldown = 8,
                                     .castTime = 0.5f,
                                     .spellType = SpellType::PHYSICAL,
                                     .scaleStat = Stat::STRENGTH});
  // The refresh above passes no value, so without a hero the record keeps the Value it came with.
  if (std::optional<float> value = SwingValue()) spell->Value = *value;
  return spell;
}

void BigSwing::Initiate() {
  Spell::Initiate();
  // Execute reads the amount from the record, so the current figure has to be in place before the
  // cast routine gets there.
  if (std::optional<float> value = SwingValue()) spell->Value = *value;
}

void BigSwing::Execute() {
  DamageCurrentEnemy(GetValueByRankAndScaling());
}

LifeSteal::LifeSteal(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> LifeSteal::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Icon_Deathkiss_128",
                                    .sentence = "Steal your enemies health",
                                    .value = 8,
                                    .cooldown = 3,
                                    .castTime = 1.4f,
                                    .spellType = SpellType::MAGIC,
                                    .statMulti = BASE_SCALE_MAGIC});
}

void LifeSteal::Execute() {
  // The heal uses the figure the damage call returns, not the amount asked for, so it is 0 when
  // there is no game controller to deal the damage.
  const float dealt = DamageCurrentEnemy(GetValueByRankAndScaling());
  platform::Log::Write("Life steal heals the hero by " + std::to_string(dealt));
  HealHero(dealt);
}

Burn::Burn(std::shared_ptr<UISpellInfo> spellInfo) : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> Burn::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "Burn_128",
                                    .sentence = "Burn your enemy for a while",
                                    .value = 8,
                                    .cooldown = 5,
                                    .castTime = 2,
                                    .instant = true,
                                    .spellType = SpellType::MAGIC,
                                    .statMulti = BASE_SCALE_MAGIC});
}

void Burn::Initiate() {
  Spell::Initiate();
  // Cast runs Execute this many times and waits CastTime before each. The instant flag skips the
  // opening wait, so the hits come 2, 4 and 6 s after the start.
  Ticks = 3;
  platform::GameObject* enemy = game::Locator::GetEnemy();
  if (enemy == nullptr) return;
  // The ID is kept instead of the pointer because the ticks run seconds later, and each one looks
  // the enemy up afresh.
  targetId = enemy->InstanceId();
  if (auto* bar = enemy->GetComponent<ui::BuffUI>()) {
    // The bar entry lasts as long as the ticks, 2 s × 3 = 6 s.
    bar->AddBuffToUI(std::make_shared<combat::Buff>(
        combat::Buff::DEBUFF_BURN, CastTime * static_cast<float>(Ticks), 0, spell->Icon));
  }
}

void Burn::Execute() {
  // The amount is worked out anew at each tick, so a change in the hero's stats counts for the
  // remaining ticks, and a dead hero's burn asks for 0.
  DamageEnemy(game::Locator::GetEnemyWithId(targetId), GetValueByRankAndScaling());
}

Blast::Blast(std::shared_ptr<UISpellInfo> spellInfo) : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> Blast::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "blast_128",
                                    .sentence = "Blast your enemy.",
                                    .value = 12,
                                    .cooldown = 3.2f,
                                    .castTime = 0.6f,
                                    .spellType = SpellType::MAGIC,
                                    .statMulti = BASE_SCALE_MAGIC});
}

void Blast::Execute() {
  DamageCurrentEnemy(GetValueByRankAndScaling());
}

ShieldBash::ShieldBash(std::shared_ptr<UISpellInfo> spellInfo)
    : Spell(GetSpellInfo(std::move(spellInfo))) {}

std::shared_ptr<UISpellInfo> ShieldBash::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  return Refresh(std::move(spell), {.icon = "shield_bash_128",
                                    .sentence = "Bash your enemy with a shield",
                                    .cooldown = 4,
                                    .castTime = 0.8f,
                                    .spellType = SpellType::PHYSICAL,
                                    .scaleStat = Stat::ARMOR});
}

void ShieldBash::Initiate() {
  Spell::Initiate();
  if (const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData()) {
    // With 50 armour and 300 maximum hit points this gives 10 + 60 = 70.
    spell->Value = hero->armor * 0.2f + hero->maxHp * 0.2f;
  }
}

void ShieldBash::Execute() {
  // Armour is already inside Value, so just the rank factor is applied: at rank 10 a Value of 70
  // becomes 140.
  DamageCurrentEnemy(GetValueByRank());
}

}  // namespace spells
