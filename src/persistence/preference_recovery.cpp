/*
 * Rebuilds a few preference keys from the save file when the store has no item-id counter. The
 * counter is the sole sign of a lost store, so finding it ends the work before the save file is
 * read.
 */
#include "persistence/preference_recovery.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/game.h"
#include "items/inventory.h"
#include "persistence/database_representation.h"
#include "persistence/database_storage.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace persistence {
namespace {

using platform::Preferences;

// The spells a new game starts with; a third one came as loot, after the tutorial.
constexpr std::size_t kStartingSpells = 2;

}  // namespace

void RestoreKeysFromSave() {
  if (Preferences::HasKey(items::Inventory::ITEM_ID_INC)) return;
  const std::optional<DatabaseRepresentation> save = DatabaseStorage().Read();
  // No readable save, or one with neither items nor spells, leaves the store untouched.
  if (!save || (save->items.empty() && save->spells.empty())) return;
  std::int32_t highestId = 0;
  for (const items::ItemRef& item : save->items) highestId = std::max(highestId, item->ID);
  Preferences::SetInt(game::Game::FIRST_TIME, 0);
  // Saved ids 4, 9 and 7 make the counter 9; a save with spells but no items makes it 0. Once the
  // counter exists, later calls return at the first check.
  Preferences::SetInt(items::Inventory::ITEM_ID_INC, highestId);
  if (save->spells.size() > kStartingSpells) Preferences::SetInt(game::Game::TUTORIAL_SPELL, 1);
  platform::Log::Write(
      "The preferences were lost but the save file is intact: the game goes on with its " +
      std::to_string(save->items.size()) + " items and " + std::to_string(save->spells.size()) +
      " spells, and the hero's level, experience, gold and lives start from their defaults.");
}

}  // namespace persistence
