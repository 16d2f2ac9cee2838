#pragma once

#include <memory>

#include "platform/widgets/slot_record.h"
#include "platform/widgets/tooltip_panel.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_event.h"

namespace platform {

// What item and equipment slots share: one record (or none), an assign event raised
// whenever a record is assigned (by drag and drop or by code), a click event when the
// player clicks the slot while it holds a record, and drag and drop.
//
// Drag and drop, in this order: a record dropped on an empty slot is assigned there and
// leaves its source slot; dropped on a filled slot, the displaced record is assigned to
// the source slot first and the dropped record to the target second. A drop that either
// slot does not accept changes nothing. A drop over no slot is the slot kind's business
// (DroppedOutside).
class RecordSlot : public Widget {
 public:
  WidgetEvent onAssign{"slot assign"};
  WidgetEvent onClick{"slot click"};

  const std::shared_ptr<SlotRecord>& record() const { return record_; }
  template <class T>
  std::shared_ptr<T> RecordAs() const {
    return std::dynamic_pointer_cast<T>(record_);
  }
  bool IsAssigned() const { return record_ != nullptr; }

  virtual bool Accepts(const SlotRecord& record) const;
  // Shows `record` and raises onAssign; false, with nothing changed, when the record is
  // null or not accepted.
  bool Assign(std::shared_ptr<SlotRecord> record);
  // Shows nothing, without an event.
  void Unassign() { record_.reset(); }

  bool HandlesPointer() const override { return true; }
  void Click() override;
  bool BeginDrag() override { return IsAssigned(); }
  void EndDrag(Widget* target) override;
  // The hover tooltip: filled by PrepareTooltipPanel and shown beside the slot.
  void PointerEntered() override;
  void PointerLeft() override;

 protected:
  // A drag from this slot ended over no slot.
  virtual void DroppedOutside() = 0;
  // Fills the hover tooltip; false shows none.
  virtual bool PrepareTooltipPanel(TooltipPanel& panel);

 private:
  std::shared_ptr<SlotRecord> record_;
};

}  // namespace platform
