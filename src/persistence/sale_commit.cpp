#include "persistence/sale_commit.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <string_view>

#include "combat/character_data.h"
#include "game/locator.h"
#include "items/inventory.h"
#include "items/ui_item_database.h"
#include "persistence/database_storage.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace persistence {
namespace {

using platform::Preferences;

// The ids of the pending list, "3,17,4"; what does not read as an id is skipped.
std::set<std::int32_t> PendingIds() {
  std::set<std::int32_t> ids;
  const std::string text = Preferences::GetString(PENDING_SALE);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    std::int32_t id = 0;
    const std::string_view part = rest.substr(0, comma);
    if (std::from_chars(part.data(), part.data() + part.size(), id).ptr ==
        part.data() + part.size()) {
      ids.insert(id);
    }
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  return ids;
}

}  // namespace

void SellItems(combat::CharacterData& hero, const std::vector<const items::UIItemInfo*>& sold) {
  items::UIItemDatabase& table = items::UIItemDatabase::Instance();
  std::string pending = Preferences::GetString(PENDING_SALE);
  // The table's own records, kept alive until the inventory has let go of them.
  std::vector<items::ItemRef> fromTable;
  for (const items::UIItemInfo* record : sold) {
    hero.gold += record->SellValue;
    items::ItemRef stored = table.GetByID(record->ID);
    if (stored == nullptr) continue;
    pending += (pending.empty() ? "" : ",") + std::to_string(record->ID);
    fromTable.push_back(std::move(stored));
    table.Delete(*record);
  }
  Preferences::WriteTogether([&hero, &pending, &fromTable] {
    hero.Save(false);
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
  const std::set<std::int32_t> ids = PendingIds();
  const std::size_t before = items.size();
  std::erase_if(items, [&ids](const items::ItemRef& item) { return ids.contains(item->ID); });
  platform::Log::Write("A sale was cut short; " + std::to_string(before - items.size()) +
                       " sold items it had already paid for are left out of the save.");
  return true;
}

}  // namespace persistence
