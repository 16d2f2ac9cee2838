/*
 * Shows the item table in the bag and character slots, and turns slot events back into changes of
 * the records. A refresh empties the slots, then places each record by its Position: below 0 in
 * the equipment slot of its type, from 1 up in a bag slot. Once Start has subscribed, the assign
 * handlers write Position, recalculate the hero and ask for a save, and refreshing_ puts that save
 * off until the refresh ends. New loot needs a position and an id before anything can equip it,
 * because equipping finds the stored record by id.
 */
#include "items/inventory.h"

#include <string>

#include "combat/character_data.h"
#include "game/locator.h"
#include "items/equipment_util.h"
#include "items/item_sale.h"
#include "items/loot_table.h"
#include "items/tooltip_manager.h"
#include "items/ui_item_database.h"
#include "items/ui_item_slot.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace items {
namespace {

combat::CharacterData* Hero() {
  return game::Locator::GetPlayerCharacterData();
}

// Every component of type T on `root` and below it, active or not, in scene order.
template <class T>
std::vector<T*> Below(const platform::GameObject* root) {
  std::vector<T*> found;
  // A null panel gives an empty list, so GetSlotByType then answers null.
  if (root == nullptr) return found;
  for (const auto& component : root->components()) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  for (const platform::GameObject* child : root->children()) {
    for (T* typed : Below<T>(child)) found.push_back(typed);
  }
  return found;
}

// An empty sprite asks for a bare look: MoveItemToInventory and DressFor pass one when nothing of
// the type is worn any more. Without a hero nothing happens.
void Dress(const std::string& sprite, UIEquipmentType type) {
  if (combat::CharacterData* hero = Hero()) hero->Equip(sprite, type);
}

void ShowInItemWindow(const ItemRef& item) {
  if (item == nullptr) return;
  if (TooltipManager* tooltip = game::Locator::GetTooltip()) {
    tooltip->ShowItem(item);
  } else {
    platform::Log::Write("There is no item window to show " + item->Name + " in.");
  }
}

void SetNumber(const platform::Handle<platform::Label>& label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

void Inventory::Start() {
  characterSlots.clear();
  inventorySlots.clear();
  for (platform::EquipSlot* slot : Below<platform::EquipSlot>(character.Get())) {
    characterSlots.emplace_back(slot);
  }
  for (UIItemSlot* slot : Below<UIItemSlot>(inventory.Get())) inventorySlots.emplace_back(slot);
  UpdateInventoryWithNewItems();
  Subscribe();
}

void Inventory::Subscribe() {
  // The handlers hold handles and test both before use, so an event that arrives when the
  // component or the slot no longer resolves is ignored.
  const platform::Handle<Inventory> self(this);
  for (const auto& handle : characterSlots) {
    // Copied for the capture, because the loop's reference points into characterSlots, which Start
    // clears.
    platform::Handle<platform::EquipSlot> slot = handle;
    handle->onAssign.Add([self, slot] {
      if (self && slot) self->OnSlotAssign(*slot);
    });
    handle->onClick.Add([self, slot] {
      if (self && slot) self->OnSlotClick(*slot);
    });
  }
  for (const auto& handle : inventorySlots) {
    platform::Handle<UIItemSlot> slot = handle;
    handle->onAssign.Add([self, slot] {
      if (self && slot) self->OnSlotAssign(*slot);
    });
    handle->onClick.Add([self, slot] {
      if (self && slot) self->OnSlotClick(*slot);
    });
  }
}

void Inventory::RecalculateAndSave() {
  combat::CharacterData* hero = Hero();
  if (hero == nullptr) return;
  hero->UpdateData();
  // Only the save waits for the end of a refresh; the hero's numbers are recalculated at once each
  // time.
  if (refreshing_) {
    saveAfterRefresh_ = true;
  } else {
    hero->Save(true);
  }
}

void Inventory::UpdateInventoryWithNewItems() {
  // An assign handler may start another refresh inside this one. The inner call fills the slots
  // and returns with refreshing_ still set, so the outer call alone ends the refresh and saves.
  const bool outermost = !refreshing_;
  refreshing_ = true;
  FillSlots();
  if (!outermost) return;
  refreshing_ = false;
  if (saveAfterRefresh_) {
    // Cleared here so that the next refresh saves only if one of its own handlers asks for it.
    saveAfterRefresh_ = false;
    if (combat::CharacterData* hero = Hero()) hero->Save(true);
  }
}

void Inventory::FillSlots() {
  // Emptied first because the loop below touches only slots that have a record; a sold or moved
  // item would otherwise stay on show.
  if (!inventorySlots.empty() && !characterSlots.empty()) {
    for (const auto& slot : inventorySlots) {
      if (slot) slot->Unassign();
    }
    for (const auto& slot : characterSlots) {
      if (slot) slot->Unassign();
    }
  }
  const int bagSlots = static_cast<int>(inventorySlots.size());
  // A copy: the assign handlers may change the table.
  const std::vector<ItemRef> records = UIItemDatabase::Instance().items;
  for (const ItemRef& record : records) {
    // The copied list shares its records with the table, so a Position changed by a handler
    // earlier in this loop is already seen here. Position 0 and positions beyond the last bag slot
    // are shown nowhere.
    if (record->Position < 0) {
      if (platform::EquipSlot* slot = GetSlotByType(record->EquipType)) slot->Assign(record);
      // The look is set even when no active slot of the type exists; a record without a look
      // leaves the hero's as it is.
      if (!record->EquipSprite.empty()) Dress(record->EquipSprite, record->EquipType);
    } else if (record->Position >= 1 && record->Position <= bagSlots) {
      // Positions count from 1 and the list from 0, so position 24 is entry 23.
      if (UIItemSlot* slot = inventorySlots[static_cast<std::size_t>(record->Position - 1)].Get())
        slot->Assign(record);
    }
  }
}

ItemRef Inventory::GetCurrentItem(UIEquipmentType equipType) const {
  for (const ItemRef& item : UIItemDatabase::Instance().items) {
    if (item->EquipType == equipType && item->Position == UIItemInfo::kWorn) return item;
  }
  return nullptr;
}

void Inventory::AddItemToLoot(const ItemRef& item) {
  const int position = GetFreePosition();
  if (position <= 0) {
    platform::Log::Write("We could not find a free position in inventory, selling item");
    // The item is sold before it gets an id or enters the table.
    SellThroughGame(*item);
    return;
  }
  // Set before the refresh below, which places the record by this Position.
  item->Position = position;
  item->ID = GetFirstFreeID();
  UIItemDatabase::Instance().Set(position, item);
  UpdateInventoryWithNewItems();
}

int Inventory::MoveItemToInventory(const ItemRef& equippedItemToMove) {
  const int position = GetFreePosition();
  if (position <= 0) {
    platform::Log::Write("We could not find a free position in inventory, selling item");
    SellThroughGame(*equippedItemToMove);
    return position;
  }
  equippedItemToMove->Position = position;
  Dress("", equippedItemToMove->EquipType);
  // The caller's record may be another object than the table's with the same id, so both receive
  // the new position.
  if (ItemRef stored = UIItemDatabase::Instance().GetByID(equippedItemToMove->ID)) {
    stored->Position = position;
  }
  RecalculateAndSave();
  return position;
}

int Inventory::GetFirstFreeID() {
  // The stored value is the last id issued: 41 gives 42 and stores 42, and a missing key gives 1.
  const int id = platform::Preferences::GetInt(ITEM_ID_INC, 0) + 1;
  platform::Preferences::SetInt(ITEM_ID_INC, id);
  return id;
}

int Inventory::GetFreePosition() const {
  const std::vector<ItemRef>& records = UIItemDatabase::Instance().items;
  for (int i = 1; i <= INVENTORY_SLOTS; ++i) {
    bool taken = false;
    // Worn records have a negative Position and never match. With 1, 2 and 4 taken the result is
    // 3, so gaps are filled before the end of the bag.
    for (const ItemRef& record : records) taken = taken || record->Position == i;
    if (!taken) return i;
  }
  return -1;
}

void Inventory::UpdateGoldInInventory() {
  combat::CharacterData* hero = Hero();
  if (hero == nullptr) return;
  // Both sets of labels show one split of the same copper amount: 1005 gives 1 gold, 0 silver, 5
  // copper.
  const int g = EquipmentUtil::GetEquipmentGoldCost(hero->gold);
  const int s = EquipmentUtil::GetEquipmentSilverCost(hero->gold);
  const int c = EquipmentUtil::GetEquipmentCopparCost(hero->gold);
  SetNumber(goldText, g);
  SetNumber(secondaryGoldText, g);
  SetNumber(silverText, s);
  SetNumber(secondarySilverText, s);
  SetNumber(copparText, c);
  SetNumber(secondaryCopparText, c);
}

void Inventory::OnSlotAssign(platform::EquipSlot& slot) {
  if (ItemRef item = slot.RecordAs<UIItemInfo>()) EquipItem(item);
}

void Inventory::EquipItem(const ItemRef& item) {
  ItemRef stored = UIItemDatabase::Instance().GetByID(item->ID);
  // An item whose id is not in the table changes neither the look nor the numbers.
  if (stored == nullptr) return;
  stored->Position = UIItemInfo::kWorn;
  RecalculateAndSave();
  Dress(item->EquipSprite, item->EquipType);
}

void Inventory::OnSlotAssign(UIItemSlot& slot) {
  const ItemRef item = slot.RecordAs<UIItemInfo>();
  ItemRef stored = item != nullptr ? UIItemDatabase::Instance().GetByID(item->ID) : nullptr;
  if (stored == nullptr) return;
  // Read before Position is overwritten, which would lose where the item came from.
  const bool cameFromEquipment = stored->Position == UIItemInfo::kWorn;
  // A refresh also comes through here, so each bag slot's ID must equal its place in
  // inventorySlots plus one; otherwise refreshing would itself move records.
  stored->Position = slot.ID;
  if (cameFromEquipment) DressFor(stored->EquipType);
  RecalculateAndSave();
}

// Call it after the old record has left the worn position or the table, or GetCurrentItem would
// find that record again.
void Inventory::DressFor(UIEquipmentType type) {
  // In a swap from an equipment slot onto a bag slot the record that replaced it has
  // already been worn, and its look must stay.
  ItemRef worn = GetCurrentItem(type);
  Dress(worn != nullptr ? worn->EquipSprite : "", type);
}

void Inventory::DeleteItem(UIItemSlot& slot) {
  if (ItemRef item = slot.RecordAs<UIItemInfo>()) DeleteItem(*item);
}

void Inventory::DeleteItem(const UIItemInfo& item) {
  // Read before the delete: the record may go with it.
  const bool worn = item.Position == UIItemInfo::kWorn;
  const UIEquipmentType type = item.EquipType;
  UIItemDatabase::Instance().Delete(item);
  // Removing a bag item changes nothing the hero wears.
  if (!worn) return;
  // A worn record sold: the hero no longer wears it, in look or in numbers.
  DressFor(type);
  RecalculateAndSave();
}

void Inventory::OnSlotClick(UIItemSlot& slot) {
  ShowInItemWindow(slot.RecordAs<UIItemInfo>());
}

void Inventory::OnSlotClick(platform::EquipSlot& slot) {
  const ItemRef item = slot.RecordAs<UIItemInfo>();
  if (item == nullptr) return;
  platform::Log::Write("Character slot clicked : " + slot.gameObject().name() +
                       " item : " + item->Name);
  ShowInItemWindow(item);
}

platform::EquipSlot* Inventory::GetSlotByType(UIEquipmentType type) const {
  // Searches the panel at each call instead of using characterSlots, so it heeds slots switched on
  // or off since Start. Of several matches the first in scene order wins.
  for (platform::EquipSlot* slot : Below<platform::EquipSlot>(character.Get())) {
    if (slot->enabled && slot->gameObject().activeSelf() &&
        slot->equipType == static_cast<int>(type)) {
      return slot;
    }
  }
  return nullptr;
}

void Inventory::ResetEquipment() {
  if (combat::CharacterData* hero = Hero()) hero->ResetEquipment();
}

void Inventory::ClearInventory() {
  UIItemDatabase::Instance().DeleteAll();
  UpdateInventoryWithNewItems();
  UpdateGoldInInventory();
  ResetEquipment();
}

void Inventory::Reset() {
  UIItemDatabase::Instance().DeleteAll();
  ItemRef sword = LootTable::GenerateNewItemOfTypeAndName(1, "FamilySword");
  sword->Damage = 8;
  // Fixed values replace the rolled damage and speed; quality, sell value and extra stats stay as
  // rolled.
  sword->AttackSpeed = 1.6f;
  ItemRef clothes = LootTable::GenerateNewItemOfTypeAndName(4, "PeasantClothing");
  clothes->Armor = 5;
  // Must come before EquipItem, which finds the records by the ids issued here. The table was just
  // emptied, so the two take positions 1 and 2 until they are worn.
  AddItemToLoot(sword);
  AddItemToLoot(clothes);
  ResetEquipment();
  EquipItem(sword);
  EquipItem(clothes);
  // Moves both items on screen from the bag slots to the equipment slots.
  UpdateInventoryWithNewItems();
  UpdateGoldInInventory();
}

}  // namespace items
