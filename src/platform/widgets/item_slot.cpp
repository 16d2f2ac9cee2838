/*
 * Lets throwAway decide between emptying the slot and calling the overridable refusal.
 */
#include "platform/widgets/item_slot.h"

namespace platform {

void ItemSlot::DroppedOutside() {
  if (throwAway) {
    Unassign();
  } else {
    OnThrowAwayDenied();
  }
}

}  // namespace platform
