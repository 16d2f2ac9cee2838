#pragma once

#include <vector>

#include "items/ui_item_info.h"
#include "persistence/pending_changes.h"

namespace combat {
class CharacterData;
}

namespace persistence {

// Sells records so that a kill at any moment neither doubles nor loses money: the hero's
// new gold and the ids of the sold records (PENDING_SALE) are committed together, then
// the save file is written without the records. A start that finds ids left by a cut
// sale removes those records from what it loads (FinishCutSale). A record that is not in
// the item table (loot sold as it drops) only raises the gold.
void SellItems(combat::CharacterData& hero, const std::vector<const items::UIItemInfo*>& sold);

// Removes from `items` the records that a sale cut short had already paid for; true when
// there was such a sale.
bool FinishCutSale(std::vector<items::ItemRef>& items);

}  // namespace persistence
