#pragma once

#include <string>

#include "items/ui_item_info.h"
#include "platform/widgets/item_slot.h"
#include "platform/widgets/tooltip_panel.h"

namespace items {

// The bag slot: the widget kit's item slot with the game's operations — selling its
// record, the sell confirmation when the record is dragged out, and the hover tooltip
// that compares the record with the worn one.
class UIItemSlot : public platform::ItemSlot {
 public:
  // Sells the slot's record through the flow controller, then empties the slot.
  void Sell();
  // The worn record of the same equipment type, or null.
  static ItemRef GetCurrentItem(const UIItemInfo& itemInfo);
  // The confirmation question of a sale: the name on a line of its own, then the price.
  static std::string SaleQuestion(const UIItemInfo& item);
  // Asks, in the scene's confirmation box, whether to sell the record for its price.
  void OnThrowAwayDenied() override;

  // Fills the hover tooltip for the record; nothing for null.
  static void PrepareTooltip(platform::TooltipPanel& panel, const UIItemInfo* itemInfo);
  // The hover tooltip of a slot holding `item`: false (nothing to show) for none, and
  // while the player has hover tooltips turned off in the settings.
  static bool PrepareHoverTooltip(platform::TooltipPanel& panel, const ItemRef& item);
  // One comparison line: the value and label coloured by gain or loss, the difference
  // to the worn record in a neutral bracket; a stat the record lacks shows as a loss.
  static void AddStat(platform::TooltipPanel& panel, int stat, const std::string& statDesc,
                      int currentStat);

 protected:
  bool PrepareTooltipPanel(platform::TooltipPanel& panel) override;
};

}  // namespace items
