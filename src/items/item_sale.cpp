/*
 * Passes a record on to Game::Sell, so that callers need not check for a Game themselves.
 */
#include "items/item_sale.h"

#include "game/game.h"
#include "game/locator.h"
#include "platform/log.h"

namespace items {

void SellThroughGame(const UIItemInfo& item) {
  if (game::Game* game = game::Locator::GetGame()) {
    game->Sell(item);
  } else {
    platform::Log::Write("There is no Game to sell " + item.Name + " through.");
  }
}

}  // namespace items
