#pragma once

#include <array>
#include <string>

#include "items/ui_item_info.h"
#include "platform/handle.h"
#include "platform/widgets/button.h"
#include "ui/tooltip_text.h"

namespace items {

// The item window: opened for a clicked slot or a fresh drop, it shows an item's
// quality, slot type and price and its stats against the worn item of the same type
// (the value white, the difference in a green or red bracket), with Equip and Sell
// buttons. A worn item's window offers Take off instead of Equip. After Equip or Take
// off the window shows the item's new state; a sale closes it, and selling a worn item
// asks first. It does not pause the game itself.
class TooltipManager : public ui::TooltipText {
 public:
  static constexpr const char* kEquipCaption = "Equip";
  static constexpr const char* kTakeOffCaption = "Take off";

  ItemRef currentItem;
  // Its caption follows the shown item: Equip, or Take off for a worn one.
  platform::Handle<platform::Button> equipButton;

  void ShowItem(const ItemRef& item);
  // Hides the window and empties it; the item stays.
  void HideToolTip();
  // Sells the shown item and closes the window; a worn item only after the player
  // confirms in the modal box.
  void SellItem();
  // Takes the worn item of the type off into the bag (giving it the new item's place
  // when that comes earlier), wears the shown one and refreshes the bag; for a worn
  // item, takes it off into the bag instead.
  void EquipItem();
  void PrepareTooltip();
  // One comparison line for an ItemStat; `current` may be null.
  void AddStat1(const UIItemInfo& newItem, const UIItemInfo* current, int type);
  // value × 100 to the nearest integer (halves to even) ÷ 100.
  static float TwoDecimal(float value);
  static ItemRef GetCurrentItem(const UIItemInfo& itemInfo);

  // The stats the window compares: damage per second for a weapon, the defences for the
  // rest, then the attributes of every item.
  static constexpr std::array<int, 1> kWeaponStats{ItemStat::DPS};
  static constexpr std::array<int, 3> kDefenceStats{ItemStat::ARMOR, ItemStat::MAGIC_RESISTANCE,
                                                    ItemStat::BLOCK};
  static constexpr std::array<int, 7> kAttributeStats{
      ItemStat::STAMINA,    ItemStat::STRENGTH, ItemStat::INTELLIGENCE, ItemStat::AGILITY,
      ItemStat::LIFE_STEAL, ItemStat::THORNS,   ItemStat::CRIT_DAMAGE};
  // An item's value of a compared stat (DPS rounded to two decimals); 0 for others.
  static float StatValue(const UIItemInfo& item, int type);

 private:
  // Whether the shown item is still in the item table, so the buttons may act on it.
  bool StillOwned() const;
  void Sell(const ItemRef& item);
  void TakeOff(const ItemRef& item);
  // The body and the button caption drawn again for the shown item.
  void Refresh();
};

}  // namespace items
