#pragma once

namespace platform {

// A record shown by an item or equipment slot. The widget kit knows the game's records
// only through this base: slots hold them by shared pointer and never copy them.
class SlotRecord {
 public:
  virtual ~SlotRecord() = default;
  // The equipment type an equipment slot compares with its own.
  virtual int SlotEquipType() const = 0;
};

}  // namespace platform
