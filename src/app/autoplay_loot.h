#pragma once

#include <ostream>

namespace items {
class UIItemInfo;
}

namespace app {

// How the headless player deals with loot. When the window of a dropped item is open,
// it wears the item if the window's comparison with the worn one adds up to a gain,
// then closes the window; it closes the tutorial of the first looted spell as well
// (closing them lets the game run on; AutoplayCasting closes the spell's own window).
// When the bag is full, it sells everything in the bag. Each equip and sale is one line
// on `out`:
//   item equipped <name>         a drop was worn
//   bag sold <N> items           a full bag was emptied
class AutoplayLoot {
 public:
  explicit AutoplayLoot(std::ostream& out) : out_(out) {}

  void AfterFrame();

  // The sum of the compared stats of `item` less those of `worn` (none: nothing).
  static float NetGain(const items::UIItemInfo& item, const items::UIItemInfo* worn);

 private:
  void CloseSpellTutorial();
  void SellBag();

  std::ostream& out_;
};

}  // namespace app
