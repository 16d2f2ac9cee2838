#pragma once

#include <string>

#include "platform/widgets/slot_record.h"

namespace platform {

class TooltipPanel;

// A record shown by a spell slot, a spell-book row and the cast bar: the game's spell
// record seen through what the widget kit needs to show it.
class SpellRecord : public SlotRecord {
 public:
  // The record's key; running cooldowns are kept per key.
  virtual int RecordId() const = 0;
  virtual std::string RecordName() const = 0;
  // Name of the icon recipe the frontend draws.
  virtual std::string RecordIcon() const = 0;
  // Rich text shown under the name in the spell book.
  virtual std::string RecordDescription() const = 0;
  virtual int RecordRank() const = 0;
  // Fills the hover tooltip; the panel has been emptied before.
  virtual void Describe(TooltipPanel& panel) const = 0;

  // A spell is worn in no equipment slot.
  int SlotEquipType() const override { return kNoEquipType; }
  static constexpr int kNoEquipType = -1;
};

}  // namespace platform
