#pragma once

#include "items/ui_item_info.h"

namespace items {

// Sells a record through the flow controller (Game::Sell: the hero gains its price and
// the record leaves the item table); logged and left alone without a Game.
void SellThroughGame(const UIItemInfo& item);

}  // namespace items
