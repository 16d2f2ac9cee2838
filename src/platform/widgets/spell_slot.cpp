/*
 * Keeps a process-wide list of spell slots, filters it for the look-ups and adds move and copy
 * rules to the base slot's dragging. Constructor and destructor keep the list in step with the
 * living slots. The look-ups return plain pointers that do not keep a slot alive, so a result
 * should not be stored beyond the slots' lifetime.
 */
#include "platform/widgets/spell_slot.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/widgets/slot_cooldown.h"

namespace platform {
namespace {

// Every spell slot of the process in creation order. Kept here rather than found by
// walking the scene, so that the slot look-ups of a cast stay cheap.
std::vector<SpellSlot*>& AllSlots() {
  static std::vector<SpellSlot*> slots;
  return slots;
}

// A mark on any object above counts as well, not just one on the slot's own object.
bool BeingDestroyed(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (o->destroyPending()) return true;
  }
  return false;
}

}  // namespace

SpellSlot::SpellSlot() {
  AllSlots().push_back(this);
}

SpellSlot::~SpellSlot() {
  std::erase(AllSlots(), this);
}

bool SpellSlot::Accepts(const SlotRecord& record) const {
  return dynamic_cast<const SpellRecord*>(&record) != nullptr;
}

SlotCooldown* SpellSlot::Cooldown() const {
  return gameObject().GetComponentInChildren<SlotCooldown>();
}

bool SpellSlot::IsActiveSlot() const {
  // The list spans all scenes, so slots of a scene other than the current one are sorted out here.
  return enabled && &gameObject().scene() == Scene::Current() && gameObject().ActiveInHierarchy() &&
         !BeingDestroyed(gameObject());
}

std::vector<SpellSlot*> SpellSlot::GetSlots() {
  std::vector<SpellSlot*> slots;
  for (SpellSlot* slot : AllSlots()) {
    if (slot->IsActiveSlot()) slots.push_back(slot);
  }
  return slots;
}

std::vector<SpellSlot*> SpellSlot::GetSlotsWithId(int id) {
  std::vector<SpellSlot*> slots;
  for (SpellSlot* slot : AllSlots()) {
    // The ID is compared first, so the climb through the parents is made for matching slots only.
    if (slot->ID == id && slot->IsActiveSlot()) slots.push_back(slot);
  }
  return slots;
}

void SpellSlot::EndDrag(Widget* target) {
  auto* to = dynamic_cast<SpellSlot*>(target);
  // A copy of the pointer, not a reference: the source may let go of the record below, and the
  // loop at the end still compares with it.
  const std::shared_ptr<SlotRecord> dragged = record();
  if (to == this || dragged == nullptr) return;
  if (to == nullptr || !to->acceptsDrops) {
    DroppedOutside();
    return;
  }
  if (dragMode == DragMode::kMove) {
    RecordSlot::EndDrag(target);
  } else {
    // Here the target's former record is simply replaced; it is not handed back to the source.
    to->Assign(dragged);
  }
  for (SpellSlot* other : GetSlots()) {
    // Compares the record objects, not their IDs. If slot 1 of the bar shows a record and the same
    // one is dragged from the book to slot 3, slot 1 is emptied without an event.
    if (other != to && other->acceptsDrops && other->record() == dragged) other->Unassign();
  }
}

void SpellSlot::DroppedOutside() {
  if (dragMode == DragMode::kMove) Unassign();
}

bool SpellSlot::PrepareTooltipPanel(TooltipPanel& panel) {
  const std::shared_ptr<SpellRecord> spell = GetSpellInfo();
  if (spell == nullptr) return false;
  spell->Describe(panel);
  return true;
}

}  // namespace platform
