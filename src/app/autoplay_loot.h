#pragma once

#include <ostream>

namespace items {
class UIItemInfo;
}

namespace app {

// How the headless player deals with loot. When the window of a dropped item is open,
// it wears the item if the window's comparison with the worn one adds up to a gain (and
// equipping is on), closes the window, and sells what the bag holds then: the drop it
// did not wear, or the piece the drop replaced, so that gold comes in for spell ranks.
// It closes the tutorial of the first looted spell as well (closing these windows lets
// the game run on; AutoplayCasting closes the spell's own window), and sells a bag that
// is full. Each equip and sale is one line on `out`:
//   item equipped <name>         a drop was worn
//   bag sold <N> items           the bag was emptied
class AutoplayLoot {
 public:
  AutoplayLoot(std::ostream& out, bool equip = true) : out_(out), equip_(equip) {}

  void AfterFrame();

  // The sum of the compared stats of `item` less those of `worn` (none: nothing).
  static float NetGain(const items::UIItemInfo& item, const items::UIItemInfo* worn);

 private:
  void CloseSpellTutorial();
  void SellBag();

  std::ostream& out_;
  bool equip_;
};

}  // namespace app
