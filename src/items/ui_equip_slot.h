#pragma once

#include "platform/widgets/equip_slot.h"
#include "platform/widgets/tooltip_panel.h"

namespace items {

// An equipment slot of the character window: the widget kit's slot for one equipment
// type, with the bag slots' hover tooltip for the record worn there.
class UIEquipSlot : public platform::EquipSlot {
 protected:
  bool PrepareTooltipPanel(platform::TooltipPanel& panel) override;
};

}  // namespace items
