#pragma once

#include "platform/widgets/item_slot.h"
#include "platform/widgets/record_slot.h"

namespace platform {

// An equipment slot: it accepts only records of its own equipment type.
class EquipSlot : public RecordSlot {
 public:
  int equipType = 0;

  bool Accepts(const SlotRecord& record) const override;

  // The empty bag slot with the smallest id among the shown bag slots, or null.
  static ItemSlot* FirstEmptyBagSlot(const Scene& scene);

 protected:
  // A worn record dragged out over no slot goes to the first empty bag slot; with the
  // bag full it stays.
  void DroppedOutside() override;
};

}  // namespace platform
