/*
 * Runs the cast cycle the spells share and turns a record's numbers into amounts and effects.
 * Initiate comes first and sets the pose and, in some spells, ticks and values; Cast then waits
 * and calls the virtual Execute, which typically asks for an amount by rank and stat and hands it
 * to the damage or healing helpers. Game objects are looked up at each use, so a cast that has
 * waited works with those present when it resumes.
 */
#include "spells/spell.h"

#include <utility>

#include "audio/character_audio.h"
#include "combat/character_animation.h"
#include "combat/character_data.h"
#include "game/game.h"
#include "game/graphic_util.h"
#include "game/locator.h"
#include "platform/log.h"
#include "spells/spell_flags.h"
#include "spells/spell_logic.h"

namespace spells {
namespace {

// A missing hero and a dead one look the same to the callers: both make the amount 0.
const combat::CharacterData* LivingHero() {
  const combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  return hero != nullptr && hero->IsAlive() ? hero : nullptr;
}

}  // namespace

// The record must not be null. CastTime is read through the member spell, which works because the
// class declares spell before CastTime; swapping them would read a pointer not yet set.
Spell::Spell(std::shared_ptr<UISpellInfo> spellInfo)
    : spell(std::move(spellInfo)), CastTime(spell->CastTime) {}

std::shared_ptr<UISpellInfo> Spell::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  spell->SpellType = SpellType::MAGIC;
  return spell;
}

// Static, with the pointer taken by value, so that the coroutine itself holds a share of the spell
// across its waits; a member coroutine would hold just a bare this.
platform::Routine Spell::Cast(std::shared_ptr<Spell> self) {
  if (SpellLogic* logic = game::Locator::GetSpellLogic()) {
    logic->SpellEffect(self->spell->Name, self->GetSpellEffectOrigin());
  }
  if (!flag_set::Is(self->spell->Flags, UISpellInfo_Flags::InstantCast)) {
    const platform::WaitGameSeconds castTime{self->CastTime};
    co_await castTime;
  }
  self->PlaySound();
  if (self->Ticks <= 0) {
    self->Execute();
    co_return;
  }
  // With CastTime 2 and 3 ticks an instant spell acts at 2, 4 and 6 s, and one with an opening
  // wait at 4, 6 and 8 s. Ticks and CastTime are read again each round, so their setters take
  // effect during a cast.
  for (int tick = 0; tick < self->Ticks; ++tick) {
    const platform::WaitGameSeconds interval{self->CastTime};
    co_await interval;
    self->Execute();
  }
}

void Spell::PlaySound() const {
  if (audio::CharacterAudio* sounds = game::Locator::GetPlayerAudio()) {
    sounds->PlayAudioWithName(spell->Name);
  }
}

// A spell class without its own override still compiles; its cast then does no more than log this
// line.
void Spell::Execute() {
  platform::Log::Write(
      "Spell Execute is called, this is wrong. Execute in spell is not yet implemented");
}

platform::GameObject* Spell::GetSpellEffectOrigin() const {
  return game::Locator::GetPlayer();
}

float Spell::GetValueByRank() const {
  if (LivingHero() == nullptr) return 0;
  // Rank counts in steps of ten: ranks 0 to 9 give × 1, rank 10 gives × 2 and rank 25 gives × 3.
  return spell->Value * static_cast<float>(1 + spell->Rank / 10);
}

float Spell::GetValueByRankAndScaling() const {
  const combat::CharacterData* hero = LivingHero();
  if (hero == nullptr) return 0;
  // For a stat other than these two the multiplier stays 1 and StatMulti plays no part. StatMulti
  // 3.5, 100 strength, Value 30 and rank 10 give 4.5 × 60 = 270.
  float multiplier = 1;
  if (spell->ScaleStat == Stat::STRENGTH) {
    multiplier = spell->StatMulti + hero->strength / 100;
  } else if (spell->ScaleStat == Stat::INTELLIGENCE) {
    multiplier = spell->StatMulti + hero->intelligence / 100;
  }
  return multiplier * GetValueByRank();
}

// The argument is a Stat value; one the two switches do not list gives an empty name and an empty
// colour.
std::string Spell::GetScaleText(int spellType) {
  return "\nScales with " +
         game::GraphicUtil::ColorText(GetSpellTypeStatText(spellType), GetScaleColor(spellType));
}

std::string Spell::GetScaleColor(int statType) {
  switch (statType) {
    case Stat::INTELLIGENCE:
      return INT_SCALED_SPELL_COLOR;
    case Stat::STRENGTH:
      return STR_SCALED_SPELL_COLOR;
    case Stat::STAMINA:
      return STA_SCALED_SPELL_COLOR;
    case Stat::AGILITY:
      return AGI_SCALED_SPELL_COLOR;
    case Stat::ARMOR:
      return ARMOR_SCALED_SPELL_COLOR;
    default:
      return "";
  }
}

float Spell::DamageCurrentEnemy(float amount) const {
  return DamageEnemy(game::Locator::GetEnemy(), amount);
}

float Spell::DamageEnemy(platform::GameObject* enemy, float amount) const {
  game::Game* controller = game::Locator::GetGame();
  if (controller == nullptr) {
    platform::Log::Write("There is no game controller to deal the damage of " + spell->Name);
    return 0;
  }
  // The controller's figure is passed back because LifeSteal heals by it.
  return controller->DealDamgeToEnemy(enemy, amount, IsCrit(), spell->SpellType, 0);
}

void Spell::HealHero(float amount) const {
  if (combat::CharacterData* hero = game::Locator::GetPlayerCharacterData()) hero->Heal(amount);
}

void Spell::BuffHero(int buffType, float duration, float value) const {
  combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  if (hero == nullptr) return;
  hero->AddBuff(std::make_shared<combat::Buff>(buffType, duration, value, spell->Icon));
}

std::string Spell::GetSpellTypeStatText(int statType) {
  switch (statType) {
    case Stat::INTELLIGENCE:
      return "Intelligence";
    case Stat::STRENGTH:
      return "Strength";
    case Stat::STAMINA:
      return "Stamina";
    case Stat::AGILITY:
      return "Agility";
    case Stat::ARMOR:
      return "Armor";
    default:
      return "";
  }
}

void Spell::Initiate() {
  platform::Log::Write("Initiating spell " + spell->Name);
  if (combat::CharacterAnimation* animation = game::Locator::GetPlayerAnimation()) {
    animation->SpellAnimation(spell->Name);
  }
}

}  // namespace spells
