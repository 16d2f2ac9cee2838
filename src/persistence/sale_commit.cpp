/*
 * Sells items by committing gold and sold ids to the store, then the save file, and only then
 * telling the inventory. At load, the ids left by an interrupted sale are filtered out of the
 * items. The order matters: whichever step is the last to complete, the store already says what
 * was paid for.
 */
#include "persistence/sale_commit.h"

#include <algorithm>
#include <set>
#include <string>

#include "combat/character_data.h"
#include "game/locator.h"
#include "items/inventory.h"
#include "items/ui_item_database.h"
#include "persistence/database_storage.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace persistence {

using platform::Preferences;

void SellItems(combat::CharacterData& hero, const std::vector<const items::UIItemInfo*>& sold) {
  items::UIItemDatabase& table = items::UIItemDatabase::Instance();
  std::vector<std::int32_t> ids;
  // The table's own records, kept alive until the inventory has let go of them.
  std::vector<items::ItemRef> fromTable;
  // The gold rises here only in memory; the transaction below writes it out.
  for (const items::UIItemInfo* record : sold) {
    hero.gold += record->SellValue;
    items::ItemRef stored = table.GetByID(record->ID);
    if (stored == nullptr) continue;
    ids.push_back(record->ID);
    // Held before the delete, because the record passed in may be the table's own and is used
    // again further down.
    fromTable.push_back(std::move(stored));
    table.Delete(*record);
  }
  const std::string pending = WithPendingNumbers(PENDING_SALE, ids);
  Preferences::WriteTogether([&hero, &pending, &fromTable] {
    hero.Save(false);
    // A sale of loose loot alone changes no table, so it leaves no note and needs no write of the
    // save file.
    if (!fromTable.empty()) Preferences::SetString(PENDING_SALE, pending);
  });
  if (!fromTable.empty()) DatabaseStorage().Save();
  // Only now, with the sale on disk, may the inventory undress the hero for a worn
  // record and save again.
  items::Inventory* inventory = game::Locator::GetInventory();
  if (inventory == nullptr) return;
  for (const items::ItemRef& record : fromTable) inventory->DeleteItem(*record);
  inventory->UpdateGoldInInventory();
}

bool FinishCutSale(std::vector<items::ItemRef>& items) {
  if (!Preferences::HasKey(PENDING_SALE)) return false;
  const std::vector<std::int32_t> listed = PendingNumbers(PENDING_SALE);
  const std::set<std::int32_t> ids(listed.begin(), listed.end());
  const std::size_t before = items.size();
  // With ids 3, 17 and 4 noted and items 3, 5 and 17 loaded, only item 5 stays and the log counts
  // two. The count is 0 when the file had already been written without them.
  std::erase_if(items, [&ids](const items::ItemRef& item) { return ids.contains(item->ID); });
  platform::Log::Write("A sale was cut short; " + std::to_string(before - items.size()) +
                       " sold items it had already paid for are left out of the save.");
  return true;
}

}  // namespace persistence
