#pragma once

#include <vector>

#include "items/ui_item_info.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/handle.h"
#include "platform/widgets/equip_slot.h"
#include "platform/widgets/label.h"

namespace items {

class UIItemSlot;

// Keeps the bag and the worn equipment on screen in step with the item table, turns
// the player's slot actions into changes of the records, issues item ids, puts new loot
// into the first free bag position (or sells it when the bag is full), shows the hero's
// money and makes the two starting items of a new game. The truth is the item table and
// each record's Position; the slots only show it and are rebuilt by every refresh.
class Inventory : public platform::Component {
 public:
  // Preference key: the last item id issued. Never reset, so ids stay unique.
  static constexpr const char* ITEM_ID_INC = "ITEM_ID_INC";

  // The character panel (equipment slots below it) and the bag panel (bag slots).
  platform::Handle<platform::GameObject> character;
  platform::Handle<platform::GameObject> inventory;
  int INVENTORY_SLOTS = 24;
  platform::Handle<platform::Label> copparText;
  platform::Handle<platform::Label> silverText;
  platform::Handle<platform::Label> goldText;
  platform::Handle<platform::Label> secondaryCopparText;
  platform::Handle<platform::Label> secondarySilverText;
  platform::Handle<platform::Label> secondaryGoldText;
  std::vector<platform::Handle<platform::EquipSlot>> characterSlots;
  std::vector<platform::Handle<UIItemSlot>> inventorySlots;

  // Collects the slots, fills them once, then listens to their assign and click events
  // (so the first fill runs no handler).
  void Start() override;

  // Fills the slots from the table. The handlers the assignments run save the hero once,
  // when the whole refresh is done, rather than once per slot: the file ends the same.
  void UpdateInventoryWithNewItems();
  // The first record of the table of that type whose Position is exactly -1, or null.
  ItemRef GetCurrentItem(UIEquipmentType equipType) const;
  void AddItemToLoot(const ItemRef& item);
  // Takes a worn record off into the first free position and returns it; with the bag
  // full the record is sold and the result is 0 or less.
  int MoveItemToInventory(const ItemRef& equippedItemToMove);
  static int GetFirstFreeID();
  // The smallest position 1 … INVENTORY_SLOTS no record occupies, or -1.
  int GetFreePosition() const;
  void UpdateGoldInInventory();
  void OnSlotAssign(platform::EquipSlot& slot);
  void EquipItem(const ItemRef& item);
  void OnSlotAssign(UIItemSlot& slot);
  void DeleteItem(UIItemSlot& slot);
  void DeleteItem(const UIItemInfo& item);
  void OnSlotClick(UIItemSlot& slot);
  void OnSlotClick(platform::EquipSlot& slot);
  // The enabled equipment slot of that type on an active object under `character`.
  platform::EquipSlot* GetSlotByType(UIEquipmentType type) const;
  void ResetEquipment();
  void ClearInventory();
  // The inventory of a new game: "FamilySword" and "PeasantClothing", both worn.
  void Reset();

 private:
  void Subscribe();
  void FillSlots();
  // The hero recalculated after a change of what is worn, and saved with the save file.
  void RecalculateAndSave();
  // The hero's look for one equipment type: the worn record of that type, or bare.
  void DressFor(UIEquipmentType type);

  bool refreshing_ = false;
  bool saveAfterRefresh_ = false;
};

}  // namespace items
