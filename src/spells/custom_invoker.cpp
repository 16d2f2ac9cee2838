/*
 * Turns a spell record into a castable spell by looking up its name in a table of factories.
 * CastSpell builds a new object for each cast, initiates it and hands it to a routine;
 * GetSpellInfo builds one only to run its constructor on the record. A new spell needs an entry in
 * both the table and possibleSpells.
 */
#include "spells/custom_invoker.h"

#include <functional>
#include <map>

#include "platform/log.h"
#include "spells/buff_spells.h"
#include "spells/damage_spells.h"
#include "spells/healing_spells.h"

namespace spells {
namespace {

using Factory = std::shared_ptr<Spell> (*)(std::shared_ptr<UISpellInfo>);

// Gives every spell class the same function signature, so that one map can hold them all.
template <class T>
std::shared_ptr<Spell> Make(std::shared_ptr<UISpellInfo> spellInfo) {
  return std::make_shared<T>(std::move(spellInfo));
}

const std::map<std::string, Factory, std::less<>>& Factories() {
  using I = CustomInvoker;
  static const std::map<std::string, Factory, std::less<>> factories = {
      {I::BIG_SWING, &Make<BigSwing>},
      {I::BLAST, &Make<Blast>},
      {I::BURN, &Make<Burn>},
      {I::CRIT_ALL_DAY, &Make<CritAllDay>},
      {I::FIREBALL, &Make<Fireball>},
      {I::FLURRY, &Make<Flurry>},
      {I::HEAL, &Make<Heal>},
      {I::INFUSION, &Make<Infusion>},
      {I::LIFE_STEAL, &Make<LifeSteal>},
      {I::MAGIC_SHIELD, &Make<MagicShield>},
      {I::MAGIC_WEAPON, &Make<MagicWeapon>},
      {I::POTION, &Make<Potion>},
      {I::RAGE, &Make<Rage>},
      {I::REBIRTH, &Make<Rebirth>},
      {I::RETALLIATION, &Make<Retalliation>},
      {I::REJUVINATION, &Make<Rejuvination>},
      {I::SHIELD_BASH, &Make<ShieldBash>},
      {I::SHIELD_WALL, &Make<ShieldWall>},
  };
  return factories;
}

}  // namespace

const std::array<std::string, 18> CustomInvoker::possibleSpells = {
    POTION,   FIREBALL, HEAL,         BIG_SWING,    LIFE_STEAL,  BURN,
    INFUSION, RAGE,     MAGIC_SHIELD, MAGIC_WEAPON, BLAST,       CRIT_ALL_DAY,
    FLURRY,   REBIRTH,  RETALLIATION, REJUVINATION, SHIELD_BASH, SHIELD_WALL};

std::shared_ptr<Spell> CustomInvoker::GetSpell(const std::shared_ptr<UISpellInfo>& spellInfo) {
  if (spellInfo == nullptr) return nullptr;
  auto it = Factories().find(spellInfo->Name);
  // An unknown name is logged and yields null, which callers must expect.
  if (it == Factories().end()) {
    platform::Log::Write("There is no spell named \"" + spellInfo->Name + "\"; it is skipped");
    return nullptr;
  }
  return it->second(spellInfo);
}

void CustomInvoker::CastSpell(const std::shared_ptr<UISpellInfo>& spellInfo) {
  std::shared_ptr<Spell> spell = GetSpell(spellInfo);
  if (spell == nullptr) return;
  // Initiate has to come first: the move hands this pointer to the routine and leaves it null
  // here.
  spell->Initiate();
  StartRoutine(Spell::Cast(std::move(spell)));
}

// The built spell is dropped at once. A null or unknown record comes back as it was.
std::shared_ptr<UISpellInfo> CustomInvoker::GetSpellInfo(std::shared_ptr<UISpellInfo> spell) {
  GetSpell(spell);
  return spell;
}

}  // namespace spells
