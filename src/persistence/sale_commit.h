#pragma once

#include <vector>

#include "items/ui_item_info.h"

namespace combat {
class CharacterData;
}

namespace persistence {

// Preference key: the ids of sold records that the save file may still hold, written in
// one transaction with the gold they were sold for and cleared by the next save.
inline constexpr const char* PENDING_SALE = "PENDING_SALE";

// Sells records so that a kill at any moment neither doubles nor loses money. The gold
// lives in the preference store and the records in the save file, two files that cannot
// change at one instant; so the hero's new gold and the ids of the sold records are
// committed together (one transaction), the save file is then written without them, and
// that save clears the ids. A start that finds ids left by a cut sale removes those
// records from what it loads (FinishCutSale): they were paid for. A record that is not
// in the item table (loot sold as it drops) only raises the gold.
void SellItems(combat::CharacterData& hero, const std::vector<const items::UIItemInfo*>& sold);

// Removes from `items` the records that a sale cut short had already paid for; true when
// there was such a sale.
bool FinishCutSale(std::vector<items::ItemRef>& items);

}  // namespace persistence
