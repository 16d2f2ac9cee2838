/*
 * Fills the item window with one record and carries out its buttons. ShowItem stores the shared
 * reference in currentItem, and Refresh rebuilds title, button caption and body from it, comparing
 * the item with the worn one of the same equipment type. SellItem and EquipItem first pass
 * StillOwned, because the shared reference keeps a record alive even after it has left the item
 * table. Equipping and taking off move the items first, then let the inventory update, and only
 * then refresh or hide the window, so the window reads the new positions.
 */
#include "items/tooltip_manager.h"

#include <cmath>

#include "game/locator.h"
#include "items/equipment_util.h"
#include "items/inventory.h"
#include "items/item_sale.h"
#include "items/ui_item_database.h"
#include "items/ui_item_quality_color.h"
#include "items/ui_item_slot.h"
#include "platform/log.h"
#include "platform/widgets/modal_box.h"
#include "platform/widgets/ui_scale.h"
#include "ui/number_text.h"

namespace items {
namespace {

// The label is glued straight onto the number, so it brings its own leading space or percent sign;
// the unit goes inside the bracket, after the difference.
struct Compared {
  const char* label;
  const char* unit;
};

// The label and the unit repeated in the bracket of a stat; null label for stats the
// window does not compare.
Compared Describe(int type) {
  switch (type) {
    case ItemStat::ARMOR:
      return {" Armor", ""};
    case ItemStat::BLOCK:
      return {"% Block", ""};
    case ItemStat::STAMINA:
      return {" Stamina", ""};
    case ItemStat::STRENGTH:
      return {" Strength", ""};
    case ItemStat::INTELLIGENCE:
      return {" Intelligence", ""};
    case ItemStat::AGILITY:
      return {" Agility", ""};
    case ItemStat::CRIT_DAMAGE:
      return {"% Crit damage", "%"};
    case ItemStat::LIFE_STEAL:
      return {"% Lifesteal", "%"};
    case ItemStat::THORNS:
      return {"% Thorns", "%"};
    case ItemStat::MAGIC_RESISTANCE:
      return {" Magic resistance", ""};
    case ItemStat::DPS:
      return {" Dps", ""};
    default:
      return {nullptr, ""};
  }
}

}  // namespace

float TooltipManager::StatValue(const UIItemInfo& item, int type) {
  switch (type) {
    case ItemStat::ARMOR:
      return static_cast<float>(item.Armor);
    case ItemStat::BLOCK:
      return static_cast<float>(item.Block);
    case ItemStat::STAMINA:
      return static_cast<float>(item.Stamina);
    case ItemStat::STRENGTH:
      return static_cast<float>(item.Strength);
    case ItemStat::INTELLIGENCE:
      return static_cast<float>(item.Intelligence);
    case ItemStat::AGILITY:
      return static_cast<float>(item.Agility);
    case ItemStat::CRIT_DAMAGE:
      return static_cast<float>(item.CritDamage);
    case ItemStat::LIFE_STEAL:
      return static_cast<float>(item.LifeSteal);
    case ItemStat::THORNS:
      return static_cast<float>(item.Thorns);
    case ItemStat::MAGIC_RESISTANCE:
      return static_cast<float>(item.MagicResistance);
    // AttackSpeed is the seconds between attacks, so dividing by it gives damage per second: 25
    // damage every 1.5 seconds reads 16.67 after rounding.
    case ItemStat::DPS:
      // A weapon without a speed has no damage per second (rather than an endless one).
      return item.AttackSpeed > 0 ? TwoDecimal(static_cast<float>(item.Damage) / item.AttackSpeed)
                                  : 0;
    default:
      return 0;
  }
}

// Compares the pointer as well as the ID, so a different record that carries the same ID does not
// count as the shown one. With no item it answers false without logging.
bool TooltipManager::StillOwned() const {
  if (currentItem == nullptr) return false;
  if (UIItemDatabase::Instance().GetByID(currentItem->ID) == currentItem) return true;
  // A drop sold at once for a full bag, or an item sold before: equipping it would take
  // the worn item off for nothing, and selling it again would pay twice.
  platform::Log::Write("The item window's " + currentItem->Name +
                       " is no longer in the bag, so the button does nothing.");
  return false;
}

// A null item still opens the window, with an empty title and body and the Equip caption.
void TooltipManager::ShowItem(const ItemRef& item) {
  currentItem = item;
  if (window) window->Show();
  Refresh();
}

void TooltipManager::Refresh() {
  if (title) title->text = currentItem != nullptr ? currentItem->Name : "";
  if (description) description->text.clear();
  if (equipButton) {
    const bool worn = currentItem != nullptr && currentItem->Position == UIItemInfo::kWorn;
    equipButton->caption = worn ? kTakeOffCaption : kEquipCaption;
  }
  // The body has to be complete before the next line, since the window is sized to the text it
  // holds.
  PrepareTooltip();
  if (window && description) window->FitToText(*description);
}

void TooltipManager::HideToolTip() {
  if (window) window->Hide();
  if (title) title->text.clear();
  if (description) description->text.clear();
}

// A bag item is sold at once. A worn one is sold only from the modal box's callback, so this
// method returns before the sale, and without a box nothing is sold.
void TooltipManager::SellItem() {
  if (!StillOwned()) return;
  const ItemRef item = currentItem;
  if (item->Position != UIItemInfo::kWorn) {
    Sell(item);
    return;
  }
  platform::ModalBox* box = platform::ModalBox::Find(scene());
  if (box == nullptr) {
    platform::Log::Write("Could not load the modal box manager while creating a modal box.");
    return;
  }
  // The box can stay open longer than this window exists, so the callback holds a handle and tests
  // it. It also holds its own reference to the item, so the sale concerns the item named in the
  // question even if the window shows another by then.
  const platform::Handle<TooltipManager> self(this);
  const platform::Rect anchor =
      window ? platform::UiScaling(scene()).ScreenRect(*window) : platform::Rect{};
  box->Open(anchor, UIItemSlot::SaleQuestion(*item),
            "You are wearing it. You wont be able to reverse this operation.", "SELL",
            [self, item] {
              if (self) self->Sell(item);
            });
}

void TooltipManager::Sell(const ItemRef& item) {
  // Checked again because time may have passed since the question was asked, and the item may have
  // left the table meanwhile.
  if (UIItemDatabase::Instance().GetByID(item->ID) != item) return;
  platform::Log::Write("Tooltip- Selling item " + item->Name);
  SellThroughGame(*item);
  if (Inventory* inventory = game::Locator::GetInventory())
    inventory->UpdateInventoryWithNewItems();
  // The window closes only if it still shows the sold item; a different one stays on view.
  if (currentItem == item) HideToolTip();
}

void TooltipManager::EquipItem() {
  if (!StillOwned()) return;
  Inventory* inventory = game::Locator::GetInventory();
  if (inventory == nullptr) {
    platform::Log::Write("There is no inventory to equip " + currentItem->Name + " from.");
    return;
  }
  const ItemRef item = currentItem;
  if (item->Position == UIItemInfo::kWorn) {
    TakeOff(item);
    return;
  }
  platform::Log::Write("ToolTip Equipping item: " + item->Name);
  // Remembered before anything moves, because wearing the item gives up its bag slot and the swap
  // below needs that number.
  const int position = item->Position;
  const ItemRef old = GetCurrentItem(*item);
  // The worn item goes into the bag before the new one is worn, so two items of one type are not
  // worn together. The value -1 stands for nothing worn.
  const int oldPosition = old != nullptr ? inventory->MoveItemToInventory(old) : -1;
  inventory->EquipItem(item);
  // The old item takes the slot just vacated when that comes earlier: with the new item from slot
  // 2 and the old one put in slot 5, the old one moves to 2; from slot 7 with the old one in 3, it
  // stays in 3. A value below 1 means there is no old item in the bag to move.
  if (oldPosition >= 1 && position < oldPosition) {
    platform::Log::Write(
        "Position at better position bacome free with this move, set that as position instead");
    old->Position = position;
    // The table's entry is looked up by ID and given the same place, so the two agree even if they
    // are separate objects.
    if (ItemRef stored = UIItemDatabase::Instance().GetByID(old->ID)) stored->Position = position;
  }
  inventory->UpdateInventoryWithNewItems();
  Refresh();
}

// Called by EquipItem once it has found an inventory; the pointer is not tested again here.
void TooltipManager::TakeOff(const ItemRef& item) {
  Inventory* inventory = game::Locator::GetInventory();
  platform::Log::Write("ToolTip Taking off item: " + item->Name);
  // With the bag full the item is sold instead, and the window has nothing left to show.
  if (inventory->MoveItemToInventory(item) <= 0) {
    inventory->UpdateInventoryWithNewItems();
    HideToolTip();
    return;
  }
  inventory->UpdateInventoryWithNewItems();
  Refresh();
}

void TooltipManager::PrepareTooltip() {
  if (currentItem == nullptr) return;
  const UIItemInfo& item = *currentItem;
  const std::string q = UIItemQualityColor::GetHexColor(item.Quality);
  const std::string l = UIItemQualityColor::GetHexColor(UIItemQuality::Legendary);
  AddTitle("<color=#" + q + ">" + item.GetDisplayName() + "</color>");
  AddLine("<color=#" + q + ">" + EquipmentUtil::getDescriptiveQuality(item.Quality) + "</color> " +
          EquipmentUtil::getDescriptiveItemType(item.EquipType) + " " + "     <color=#" + l +
          "> Sells for " + EquipmentUtil::GetEquipmentDisplayPrice(item) + "</color>");
  AddSpacer();
  // When the shown item is itself the worn one, it is compared with itself, so its stats appear
  // without brackets.
  const ItemRef worn = GetCurrentItem(item);
  if (item.ItemType == 1) {
    AddLine(std::to_string(item.Damage) + " Damage");
    AddLine(ui::FormatNumber(TwoDecimal(item.AttackSpeed), "0.0") + " Attack speed");
    for (int type : kWeaponStats) AddStat1(item, worn.get(), type);
  } else {
    for (int type : kDefenceStats) AddStat1(item, worn.get(), type);
  }
  AddSpacer();
  for (int type : kAttributeStats) AddStat1(item, worn.get(), type);
  AddSpacer();
  if (item.RequiredLevel > 0) AddLine("Requires Level " + std::to_string(item.RequiredLevel));
  if (!item.Description.empty()) {
    AddSpacer();
    AddLine(item.Description);
  }
}

// Against a worn 9, a new 12 gets a green bracket with 3, a new 5 a red one with 4, and a new 0
// still gets a line with a red 9, so a lost stat is visible. Equal values show no bracket, and 0
// against 0 adds no line. With nothing worn the whole value counts as gain.
void TooltipManager::AddStat1(const UIItemInfo& newItem, const UIItemInfo* current, int type) {
  const Compared what = Describe(type);
  if (what.label == nullptr) return;
  const float n = StatValue(newItem, type);
  const float c = current != nullptr ? StatValue(*current, type) : 0;
  const std::string value = ColorWhite(Neutral(n)) + what.label;
  if (n > c && n > 0) {
    AddLine(value + ColorGreen(Brackets(Positive(n - c) + what.unit)));
  } else if (c > 0 && n < c) {
    // Subtracting two values rounded to hundredths can leave a tail of float digits, so the damage
    // per second difference is rounded once more.
    const float d = type == ItemStat::DPS ? TwoDecimal(c - n) : c - n;
    AddLine(value + ColorRed(Brackets(Negative(d) + what.unit)));
  } else if (n > 0 && n == c) {
    AddLine(value);
  }
}

float TooltipManager::TwoDecimal(float value) {
  return std::nearbyint(value * 100) / 100;
}

ItemRef TooltipManager::GetCurrentItem(const UIItemInfo& itemInfo) {
  return UIItemSlot::GetCurrentItem(itemInfo);
}

}  // namespace items
