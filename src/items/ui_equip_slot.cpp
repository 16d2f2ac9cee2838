/*
 * Gives equipment slots the bag slots' hover tooltip by handing their record to
 * UIItemSlot::PrepareHoverTooltip.
 */
#include "items/ui_equip_slot.h"

#include "items/ui_item_info.h"
#include "items/ui_item_slot.h"

namespace items {

bool UIEquipSlot::PrepareTooltipPanel(platform::TooltipPanel& panel) {
  return UIItemSlot::PrepareHoverTooltip(panel, RecordAs<UIItemInfo>());
}

}  // namespace items
