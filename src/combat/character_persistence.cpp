// The hero's numbers in the preference store, and the save file that goes with them.
#include <string>

#include "combat/character_data.h"
#include "persistence/database_storage.h"
#include "persistence/load_ranges.h"
#include "platform/preferences.h"

namespace combat {
namespace {

using platform::Preferences;

}  // namespace

// With the default position of 1 the level is stored under "SaveSlot_1_level". Save and Load both
// build their keys from this, so changing the prefix orphans the stored values.
std::string CharacterData::GetSaveSlot() const {
  return "SaveSlot_" + std::to_string(savePosition);
}

void CharacterData::Save(bool saveDatabase) {
  const std::string slot = GetSaveSlot();
  Preferences::SetInt(slot + "_level", level);
  Preferences::SetFloat(slot + "_xp", xp);
  Preferences::SetFloat(slot + "_gold", gold);
  Preferences::SetInt(slot + "_lives", lives);
  if (saveDatabase) persistence::DatabaseStorage().Save();
}

void CharacterData::Load(bool loadDatabase) {
  const std::string slot = GetSaveSlot();
  // A slot never written loads as a new hero: level 1, no experience or gold, and 3 lives,
  // matching the field defaults.
  level = Preferences::GetInt(slot + "_level", 1);
  xp = Preferences::GetFloat(slot + "_xp", 0);
  gold = Preferences::GetFloat(slot + "_gold", 0);
  lives = Preferences::GetInt(slot + "_lives", 3);
  // Has to follow all four reads, because it works on the members they fill.
  persistence::KeepHeroInRange(*this);
  if (loadDatabase) persistence::DatabaseStorage().Load();
}

}  // namespace combat
