#pragma once

#include <cstdint>
#include <vector>

#include "items/ui_item_info.h"

namespace items {

// The one item table of the process: every record the hero owns, bag and worn alike, in
// insertion order. Where a record lies is its own Position, not the table's business.
// Every change builds a new array, so a caller going through a copy of `items` is not
// disturbed by changes made meanwhile.
class UIItemDatabase {
 public:
  static constexpr const char* kResourcePath = "Databases/ItemDatabase";

  // Loaded on first use from the resource "Databases/ItemDatabase" ({"items": [...]}),
  // then kept for the life of the process.
  static UIItemDatabase& Instance();

  std::vector<ItemRef> items;

  // Appends `info`; the index is not used.
  void Set(int index, ItemRef info);
  // Removes every entry with the same ID, keeping the order of the others.
  void Delete(const UIItemInfo& itemInfo);
  void DeleteAll() { items = {}; }
  // The entry at a 0-based index within 0 … count − 1.
  const ItemRef& Get(int index) const { return items.at(static_cast<std::size_t>(index)); }
  // The first entry with that ID, or null.
  ItemRef GetByID(std::int32_t id) const;
};

}  // namespace items
