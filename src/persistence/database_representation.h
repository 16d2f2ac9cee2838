#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/ui_item_info.h"
#include "spells/ui_spell_info.h"

namespace persistence {

// The root record of the save file: the item table's records and the spell table's, in
// table order. The records are the tables' own objects, shared, never copies.
struct DatabaseRepresentation {
  std::vector<items::ItemRef> items;
  std::vector<std::shared_ptr<spells::UISpellInfo>> spells;

  // The document: one JSON object without whitespace, {"items":[…],"spells":[…]}, each
  // record an object whose keys are its fields in declaration order.
  std::string ToJson() const;

  // The records of a document. Missing keys leave their defaults ("items" or "spells"
  // missing: an empty array), unknown keys are ignored, "Icon" is never read. Text that
  // is not JSON or not of this shape gives nothing, with the reason in *failure.
  static std::optional<DatabaseRepresentation> FromJson(std::string_view text,
                                                        std::string* failure);
};

}  // namespace persistence
