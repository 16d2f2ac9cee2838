/*
 * Matches records to the slot by equipment type and, after a drop over no slot, looks through the
 * scene's objects for a free bag slot to move the record to.
 */
#include "platform/widgets/equip_slot.h"

#include "platform/game_object.h"
#include "platform/scene.h"

namespace platform {

bool EquipSlot::Accepts(const SlotRecord& record) const {
  return record.SlotEquipType() == equipType;
}

ItemSlot* EquipSlot::FirstEmptyBagSlot(const Scene& scene) {
  ItemSlot* first = nullptr;
  for (const GameObject* object : scene.Objects()) {
    for (const auto& component : object->components()) {
      auto* slot = dynamic_cast<ItemSlot*>(component.get());
      if (slot == nullptr || slot->IsAssigned() || !slot->IsShown()) continue;
      if (first == nullptr || slot->ID < first->ID) first = slot;
    }
  }
  return first;
}

void EquipSlot::DroppedOutside() {
  ItemSlot* bag = FirstEmptyBagSlot(scene());
  if (bag == nullptr) return;
  // Taken before Unassign(); this shared pointer keeps the record alive until Assign() receives
  // it.
  const std::shared_ptr<SlotRecord> moving = record();
  Unassign();
  bag->Assign(moving);
}

}  // namespace platform
