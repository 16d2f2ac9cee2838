#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/record_slot.h"
#include "platform/widgets/spell_record.h"

namespace platform {

class SlotCooldown;

// A slot of the action bar or of the spell book, identified by its ID, showing one
// spell record or none.
//
// Drag and drop: a record is dropped only on a slot that accepts drops (the bar). A
// kMove slot (the bar) gives its record up: it swaps with the target, and a drop over
// anything else empties it. A kCopy slot (the book) keeps its record. A record shows on
// one drop target at a time, so other drop targets that showed it are emptied.
class SpellSlot : public RecordSlot {
 public:
  enum class DragMode { kMove, kCopy };

  int ID = 0;
  DragMode dragMode = DragMode::kMove;
  bool acceptsDrops = false;
  // Drawn in a corner: the key that casts from this slot.
  std::string keyHint;

  SpellSlot();
  ~SpellSlot() override;

  std::shared_ptr<SpellRecord> GetSpellInfo() const { return RecordAs<SpellRecord>(); }
  bool Accepts(const SlotRecord& record) const override;
  // The cooldown overlay on this slot's object or below it, or null.
  SlotCooldown* Cooldown() const;

  // The active slots of the current scene (enabled, object active and not being
  // destroyed) in creation order, all of them or those with one ID.
  static std::vector<SpellSlot*> GetSlots();
  static std::vector<SpellSlot*> GetSlotsWithId(int id);

  void EndDrag(Widget* target) override;

 protected:
  void DroppedOutside() override;
  bool PrepareTooltipPanel(TooltipPanel& panel) override;

 private:
  bool IsActiveSlot() const;
};

}  // namespace platform
