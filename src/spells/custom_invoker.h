#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/component.h"
#include "spells/spell.h"
#include "spells/ui_spell_info.h"

namespace spells {

// The spell factory, on the object tagged "GameLogic": it turns a record into the spell
// object of its class by the record's exact name, and it owns every cast routine, which
// runs on this component. A record whose name is none of the eighteen builds nothing:
// it is logged and skipped.
class CustomInvoker : public platform::Component {
 public:
  static constexpr const char* BIG_SWING = "Big Swing";
  static constexpr const char* BLAST = "Blast";
  static constexpr const char* BURN = "Burn";
  static constexpr const char* CRIT_ALL_DAY = "Crit All Day";
  static constexpr const char* FIREBALL = "Fireball";
  static constexpr const char* FLURRY = "Flurry";
  static constexpr const char* HEAL = "Heal";
  static constexpr const char* INFUSION = "Infusion";
  static constexpr const char* LIFE_STEAL = "Life Steal";
  static constexpr const char* MAGIC_SHIELD = "Magic Shield";
  static constexpr const char* MAGIC_WEAPON = "Magic Weapon";
  static constexpr const char* POTION = "Potion";
  static constexpr const char* RAGE = "Rage";
  static constexpr const char* REBIRTH = "Rebirth";
  static constexpr const char* RETALLIATION = "Retalliation";
  static constexpr const char* REJUVINATION = "Rejuvination";
  static constexpr const char* SHIELD_BASH = "Shield Bash";
  static constexpr const char* SHIELD_WALL = "Shield Wall";

  // The names random spell loot is drawn from, by index.
  static const std::array<std::string, 18> possibleSpells;

  // A new spell object for the record (which its constructor refreshes), or null.
  static std::shared_ptr<Spell> GetSpell(const std::shared_ptr<UISpellInfo>& spellInfo);
  // Builds the spell, runs its Initiate and starts its cast routine here; returns at once.
  void CastSpell(const std::shared_ptr<UISpellInfo>& spellInfo);
  // The same record, refreshed by its spell (unchanged for an unknown name).
  static std::shared_ptr<UISpellInfo> GetSpellInfo(std::shared_ptr<UISpellInfo> spell);
};

}  // namespace spells
