#pragma once

#include <memory>
#include <vector>

#include "spells/ui_spell_info.h"

namespace spells {

// The hero's spells, one process-wide table of shared records in the order they were
// added. It holds only the spells the hero owns; the catalogue of all spells is code.
class UISpellDatabase {
 public:
  static constexpr const char* kResourcePath = "Databases/SpellDatabase";

  // The table. On first use, and again while it is still missing, it is read from the
  // data asset at kResourcePath ({"spells": [records…]}); null (logged) while there is
  // no such asset or it is not a spell table.
  static UISpellDatabase* Instance();

  std::vector<std::shared_ptr<UISpellInfo>> spells;

  // The record at that position; null (logged) outside 0 … size − 1.
  std::shared_ptr<UISpellInfo> Get(int index) const;
  // Appends the record; the index is not used (its only caller passes the new ID).
  void Set(int index, std::shared_ptr<UISpellInfo> spellinfo);
  // The first record with that ID, or null.
  std::shared_ptr<UISpellInfo> GetByID(int ID) const;
  void DeleteAll() { spells.clear(); }
};

}  // namespace spells
