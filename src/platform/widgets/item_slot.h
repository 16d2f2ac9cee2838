#pragma once

#include "platform/widgets/record_slot.h"

namespace platform {

// A bag slot. Its id is its position in the bag: the slot at index k of the bag's slot
// array carries id k + 1.
class ItemSlot : public RecordSlot {
 public:
  int ID = 0;
  // A record dragged out over no slot is just removed from the slot when this is on;
  // when it is off, OnThrowAwayDenied runs instead (the game asks to sell).
  bool throwAway = false;

 protected:
  void DroppedOutside() override;
  virtual void OnThrowAwayDenied() {}
};

}  // namespace platform
