#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "items/ui_item_info.h"

namespace items {

// The item records of a document {"items": [{"ID": …, "Name": …, …}, …]}, keys named
// after the record's fields. Unknown keys are ignored, a missing or mistyped key leaves
// its field at the default, a stored "Icon" is never used (the icon is looked up from
// the record's look), and an entry that is not an object is logged and left out.
std::vector<ItemRef> ReadItems(const nlohmann::json& document);

// The icon of a record's look: the icon collection's icon for its EquipSprite and the
// icon type of its equipment type, or the default icon.
platform::IconRef IconFor(const UIItemInfo& item);

}  // namespace items
