/*
 * Keeps the loaded records in one vector that is searched from front to back by ID. Set and Delete
 * finish the next vector before moving it into place. A missing resource is logged and leaves an
 * empty, usable table.
 */
#include "items/ui_item_database.h"

#include <optional>

#include "items/item_json.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace items {
namespace {

UIItemDatabase LoadTable() {
  UIItemDatabase table;
  const std::optional<nlohmann::json> document =
      platform::Resources::Load(UIItemDatabase::kResourcePath);
  if (!document) {
    platform::Log::Write("The item table resource is missing, so the item table starts empty.");
    return table;
  }
  table.items = ReadItems(*document);
  return table;
}

}  // namespace

UIItemDatabase& UIItemDatabase::Instance() {
  static UIItemDatabase table = LoadTable();
  return table;
}

// Duplicates are not checked: after adding an ID twice, GetByID finds the earlier entry and Delete
// removes both.
void UIItemDatabase::Set(int, ItemRef info) {
  std::vector<ItemRef> next = items;
  next.push_back(std::move(info));
  items = std::move(next);
}

void UIItemDatabase::Delete(const UIItemInfo& itemInfo) {
  const std::int32_t id = itemInfo.ID;
  std::vector<ItemRef> next;
  for (const ItemRef& item : items) {
    if (item->ID != id) next.push_back(item);
  }
  // The old vector drops its references here, so itemInfo may be destroyed unless someone else
  // holds it.
  items = std::move(next);
}

ItemRef UIItemDatabase::GetByID(std::int32_t id) const {
  for (const ItemRef& item : items) {
    if (item->ID == id) return item;
  }
  return nullptr;
}

}  // namespace items
