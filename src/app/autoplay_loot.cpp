/*
 * Handles dropped items: judges the one in the open window, wears it or leaves it, closes the
 * window and turns the bag into gold. The comparison uses the stat lists of the tooltip manager.
 * Selling comes last in the frame, after any equipping has settled which piece stays in the bag.
 */
#include "app/autoplay_loot.h"

#include <vector>

#include "combat/character_data.h"
#include "game/game.h"
#include "game/locator.h"
#include "items/inventory.h"
#include "items/tooltip_manager.h"
#include "items/ui_item_database.h"
#include "persistence/sale_commit.h"
#include "ui/ui_handler.h"

namespace app {

// The new item's kind picks the base list for both pieces. With stats 5 and 3 against a worn 4 and
// 2 the gain is 2; without a worn piece it is 8.
float AutoplayLoot::NetGain(const items::UIItemInfo& item, const items::UIItemInfo* worn) {
  using items::TooltipManager;
  const auto sum = [&item, worn](const auto& stats) {
    float gain = 0;
    for (int type : stats) {
      gain += TooltipManager::StatValue(item, type) -
              (worn != nullptr ? TooltipManager::StatValue(*worn, type) : 0);
    }
    return gain;
  };
  const float base =
      item.IsWeapon() ? sum(TooltipManager::kWeaponStats) : sum(TooltipManager::kDefenceStats);
  return base + sum(TooltipManager::kAttributeStats);
}

void AutoplayLoot::AfterFrame() {
  items::TooltipManager* tooltip = game::Locator::GetTooltip();
  items::Inventory* inventory = game::Locator::GetInventory();
  if (tooltip == nullptr || inventory == nullptr) return;
  // A copy of the reference, so the item can still be named after the tooltip has equipped it.
  const items::ItemRef item = tooltip->currentItem;
  bool dropSeen = false;
  if (tooltip->window && tooltip->window->IsOpen() && item != nullptr) {
    dropSeen = true;
    const items::ItemRef worn = inventory->GetCurrentItem(item->EquipType);
    // A gain of exactly 0 is not worn, so equal pieces are not swapped.
    if (equip_ && item->Position > 0 && NetGain(*item, worn.get()) > 0) {
      tooltip->EquipItem();
      out_ << "item equipped " << item->Name << std::endl;
    }
    tooltip->HideToolTip();
  }
  CloseSpellTutorial();
  // A negative free position means the bag is full, which triggers a sale even without a drop
  // window.
  if (dropSeen || inventory->GetFreePosition() < 0) SellBag();
}

void AutoplayLoot::CloseSpellTutorial() {
  ui::UIHandler* hud = game::Locator::GetUIHandler();
  if (hud != nullptr && hud->tutorialSpellUIWindow && hud->tutorialSpellUIWindow->IsOpen()) {
    hud->tutorialSpellUIWindow->Hide();
  }
}

void AutoplayLoot::SellBag() {
  combat::CharacterData* hero = game::Locator::GetPlayerCharacterData();
  items::Inventory* inventory = game::Locator::GetInventory();
  if (hero == nullptr) return;
  // Kept alive by the copy while the sale takes them out of the table.
  const std::vector<items::ItemRef> records = items::UIItemDatabase::Instance().items;
  std::vector<const items::UIItemInfo*> bag;
  for (const items::ItemRef& record : records) {
    // Only positions above 0 count as bag; items at other positions are kept.
    if (record->Position > 0) bag.push_back(record.get());
  }
  if (bag.empty()) return;
  persistence::SellItems(*hero, bag);
  // Follows the sale so that the inventory reflects the table without the sold items.
  inventory->UpdateInventoryWithNewItems();
  out_ << "bag sold " << bag.size() << " items" << std::endl;
}

}  // namespace app
