/*
 * Holds the shared record of a slot, moves it between slots on a drop and routes hovering to the
 * scene's tooltip panel. A drop asks both slots for acceptance before it touches either, then
 * changes the source and last the target. Derived slots decide what is accepted, what a drop
 * outside does and which rows the tooltip gets.
 */
#include "platform/widgets/record_slot.h"

#include <utility>

#include "platform/widgets/tooltip_panel.h"
#include "platform/widgets/ui_scale.h"

namespace platform {

bool RecordSlot::Accepts(const SlotRecord&) const {
  return true;
}

bool RecordSlot::Assign(std::shared_ptr<SlotRecord> record) {
  if (record == nullptr || !Accepts(*record)) return false;
  record_ = std::move(record);
  onAssign.Raise();
  return true;
}

void RecordSlot::Click() {
  if (IsAssigned()) onClick.Raise();
}

void RecordSlot::EndDrag(Widget* target) {
  if (target == this || record_ == nullptr) return;
  auto* to = dynamic_cast<RecordSlot*>(target);
  if (to == nullptr) {
    DroppedOutside();
    return;
  }
  // Held here: the assign handlers may change either slot.
  const std::shared_ptr<SlotRecord> moving = record_;
  const std::shared_ptr<SlotRecord> displaced = to->record_;
  if (!to->Accepts(*moving) || (displaced != nullptr && !Accepts(*displaced))) return;
  if (displaced != nullptr) {
    // When this raises onAssign, the target still holds the displaced record too; it takes the
    // dragged one only afterwards.
    Assign(displaced);
  } else {
    Unassign();
  }
  to->Assign(moving);
}

void RecordSlot::PointerEntered() {
  if (!IsAssigned()) return;
  TooltipPanel& panel = TooltipPanel::Of(scene());
  // The panel is shared by the whole scene and may still hold the rows of another slot.
  panel.Clear();
  if (PrepareTooltipPanel(panel)) panel.ShowBeside(UiScaling(scene()).ScreenRect(*this));
}

void RecordSlot::PointerLeft() {
  if (TooltipPanel* panel = TooltipPanel::Find(scene())) panel->Hide();
}

bool RecordSlot::PrepareTooltipPanel(TooltipPanel&) {
  return false;
}

}  // namespace platform
