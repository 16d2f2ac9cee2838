#pragma once

#include <memory>
#include <optional>
#include <string>

#include "spells/ui_spell_info.h"

namespace spells {

// Gives the hero a new spell, in two calls: GenerateNewSpell builds the refreshed record
// and reserves the first free action-bar slot for it, AddSpellToDatabase gives it the
// next ID and appends it to the table. The caller then rebuilds the bar and saves.
class SpellGenerator {
 public:
  // A random spell: each of the eighteen names with equal chance.
  static std::shared_ptr<UISpellInfo> GenerateNewSpell();
  // A new rank-1 record for the name (random when none), or null when the hero already
  // owns that spell (logged).
  static std::shared_ptr<UISpellInfo> GenerateNewSpell(std::optional<std::string> spellName);
  static void AddSpellToDatabase(const std::shared_ptr<UISpellInfo>& spell);

 private:
  static bool HasSpell(const std::string& spellName);
  static int GetFirstFreeID();
};

}  // namespace spells
