#pragma once

#include "platform/widgets/widget.h"

namespace platform {

class SpellSlot;

// The cooldown overlay of a slot, on the slot's object or a child of it. Running
// cooldowns are kept per record ID for the whole scene, on the game clock: a cooldown
// follows its spell when the spell moves to another slot, shows again when the spell
// comes back, and does not run down while the time scale is 0. The overlay shows the
// cooldown of whatever its slot holds at the moment.
class SlotCooldown : public Widget {
 public:
  // Whether the record in the slot has a cooldown running.
  bool IsOnCooldown() const;
  // Starts (or restarts) the cooldown of record `id` for `seconds` of game time.
  void StartCooldown(int id, float seconds);
  // Ends the running cooldown of the record in the slot at once.
  void InterruptCooldown();

  // What the overlay shows: game seconds left, and the share of the cooldown still to
  // run (1 just after the start, 0 when over); both 0 without a running cooldown.
  double RemainingSeconds() const;
  float RemainingFraction() const;

  // The slot this overlay covers: on the same object or the nearest one above it.
  const SpellSlot* Slot() const;
};

}  // namespace platform
