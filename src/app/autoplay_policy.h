#pragma once

namespace app {

// What the headless player does on its own initiative; the simulator turns these off to
// measure how much each one matters.
struct AutoplayPolicy {
  // Casts the spells on the action bar (AutoplayCasting).
  bool cast = true;
  // Wears a dropped item that adds up to a gain (AutoplayLoot).
  bool equip = true;
  // Spends gold on ranks of the spell it casts most (AutoplayRanking).
  bool rankUp = true;
};

}  // namespace app
