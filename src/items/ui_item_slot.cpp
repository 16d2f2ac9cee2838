/*
 * Sells the item in a bag slot and writes the hover tooltip for it. OnThrowAwayDenied asks through
 * the modal box, and Sell runs from its confirm callback. For the tooltip, PrepareTooltipPanel
 * passes the slot's record to PrepareHoverTooltip, which checks the display option and lets
 * PrepareTooltip write the lines. AddStat then colours each compared stat against the worn item of
 * the same equipment type, which GetCurrentItem asks the inventory for.
 */
#include "items/ui_item_slot.h"

#include "game/locator.h"
#include "items/equipment_util.h"
#include "items/inventory.h"
#include "items/item_sale.h"
#include "items/ui_item_quality_color.h"
#include "platform/display_options.h"
#include "platform/log.h"
#include "platform/widgets/modal_box.h"
#include "ui/number_text.h"

namespace items {
namespace {

constexpr const char* kAttribute = "ItemAttribute";
constexpr const char* kStat = "ItemStat";
constexpr const char* kDescription = "ItemDescription";
// U+00A0 in UTF-8: a space the text layout never breaks a line at.
constexpr const char* kNoBreakSpace = "\xC2\xA0";

// Damage per second of a weapon; 0 for a weapon without a speed, which has none.
float DamagePerSecond(const UIItemInfo& item) {
  // Left unrounded, as the tooltip formats it to one decimal: 25 damage every 2 seconds gives
  // 12.5.
  return item.AttackSpeed > 0 ? static_cast<float>(item.Damage) / item.AttackSpeed : 0;
}

}  // namespace

void UIItemSlot::Sell() {
  // The local reference keeps the record alive through the sale and the emptying of the slot.
  const ItemRef item = RecordAs<UIItemInfo>();
  if (item == nullptr) return;
  SellThroughGame(*item);
  Unassign();
}

std::string UIItemSlot::SaleQuestion(const UIItemInfo& item) {
  // The name stands on a line of its own and its spaces do not break, so the box never
  // splits it across lines.
  std::string name;
  // Only the plain space byte is replaced, and other bytes pass unchanged, so multi-byte
  // characters survive the loop. "Family sword" stays together on its line.
  for (const char c : item.GetDisplayName())
    name += c == ' ' ? std::string(kNoBreakSpace) : std::string(1, c);
  return "Do you really want to sell\n\"" + name + "\"\nfor " +
         EquipmentUtil::GetEquipmentDisplayPrice(item) + "?";
}

ItemRef UIItemSlot::GetCurrentItem(const UIItemInfo& itemInfo) {
  Inventory* inventory = game::Locator::GetInventory();
  // Without an inventory the answer is null, the same as for nothing worn, so callers need just
  // one test.
  return inventory != nullptr ? inventory->GetCurrentItem(itemInfo.EquipType) : nullptr;
}

void UIItemSlot::OnThrowAwayDenied() {
  const ItemRef item = RecordAs<UIItemInfo>();
  if (item == nullptr) return;
  platform::ModalBox* box = platform::ModalBox::Find(scene());
  if (box == nullptr) {
    platform::Log::Write("Could not load the modal box manager while creating a modal box.");
    return;
  }
  // The slot may be gone by the time the player answers, so the callback holds a handle and does
  // nothing once that is empty.
  const platform::Handle<UIItemSlot> self(this);
  box->Open(rect, SaleQuestion(*item),
            "You wont be able to reverse this operation and your item will be permamently sold.",
            "SELL", [self] {
              if (self) self->Sell();
            });
}

bool UIItemSlot::PrepareTooltipPanel(platform::TooltipPanel& panel) {
  return PrepareHoverTooltip(panel, RecordAs<UIItemInfo>());
}

// The result tells the caller whether there is a tooltip to show: false when hover tooltips are
// switched off or the slot is empty. It takes the item as an argument instead of reading a slot,
// which lets equipment slots use it too.
bool UIItemSlot::PrepareHoverTooltip(platform::TooltipPanel& panel, const ItemRef& item) {
  if (!platform::DisplayOptions::Current().hoverTooltips) return false;
  PrepareTooltip(panel, item.get());
  return item != nullptr;
}

void UIItemSlot::PrepareTooltip(platform::TooltipPanel& panel, const UIItemInfo* itemInfo) {
  if (itemInfo == nullptr) return;
  const UIItemInfo& item = *itemInfo;
  panel.SetWidth(static_cast<float>(panel.itemTooltipWidth));
  // With quality letters on, "[R] " tells the quality without its colour.
  const std::string mark =
      platform::DisplayOptions::Current().qualityMarks
          ? std::string("[") + UIItemQualityColor::GetLetter(item.Quality) + "] "
          : "";
  panel.AddTitle("<color=#" + UIItemQualityColor::GetHexColor(item.Quality) + ">" + mark +
                 item.Name + "</color>");
  panel.AddSpacer();
  // Loot carries no kind text of its own, so the slot's word ("Weapon", "Helmet") names
  // it; without either, the stats pair up from the first row rather than leave it half
  // empty.
  const std::string kind =
      item.Type.empty() ? EquipmentUtil::getDescriptiveItemType(item.EquipType) : item.Type;
  if (!kind.empty()) panel.AddLineColumn(kind, kAttribute);
  // The stat block follows ItemType, not EquipType: type 1 lists damage, speed and damage per
  // second, and other types list the three defences, even when they are 0.
  if (item.ItemType == 1) {
    panel.AddLineColumn(std::to_string(item.Damage) + " Damage", kAttribute);
    panel.AddLineColumn(ui::FormatNumber(item.AttackSpeed, "0.0") + " Attack speed", kAttribute);
    panel.AddLine("(" + ui::FormatNumber(DamagePerSecond(item), "0.0") + " damage per second)",
                  kAttribute);
  } else {
    panel.AddLineColumn(std::to_string(item.Armor) + " Armor", kAttribute);
    panel.AddLineColumn(std::to_string(item.MagicResistance) + " Magic resistance", kAttribute);
    panel.AddLineColumn(std::to_string(item.Block) + " Block", kAttribute);
  }
  panel.AddSpacer();
  const ItemRef worn = GetCurrentItem(item);
  // A fresh record has zero in every stat, so with nothing worn it serves as the comparison and
  // each stat counts as pure gain. Both it and worn must outlive the reference taken below.
  const UIItemInfo none;
  const UIItemInfo& current = worn != nullptr ? *worn : none;
  AddStat(panel, item.Stamina, "Stamina", current.Stamina);
  AddStat(panel, item.Strength, "Strength", current.Strength);
  AddStat(panel, item.Intelligence, "Intelligence", current.Intelligence);
  AddStat(panel, item.Agility, "Agility", current.Agility);
  AddStat(panel, item.LifeSteal, "Lifesteal", current.LifeSteal);
  AddStat(panel, item.Thorns, "Thorns", current.Thorns);
  AddStat(panel, item.CritChance, "Crit chance", current.CritChance);
  panel.AddSpacer();
  // These are the same digits GetHexColor gives for Legendary, written out here, so a change there
  // does not reach this line.
  panel.AddLine(
      "<color=#ff8000ff>" + EquipmentUtil::GetEquipmentDisplayPrice(item) + " Sell value</color>",
      kStat);
  panel.AddSpacer();
  if (item.RequiredLevel > 0) {
    panel.AddLine("Requires Level " + std::to_string(item.RequiredLevel), kAttribute);
  }
  if (!item.Description.empty()) {
    panel.AddSpacer();
    panel.AddLine(item.Description, kDescription);
  }
}

// Against a worn 5, a stat of 8 is green with (+3); against a worn 8, a stat of 5 is red with
// (-3). Equal values are grey with no bracket, which is also how a worn item's own tooltip looks.
void UIItemSlot::AddStat(platform::TooltipPanel& panel, int stat, const std::string& statDesc,
                         int currentStat) {
  const std::string value = std::to_string(stat) + " " + statDesc;
  if (stat > 0 && currentStat < stat) {
    panel.AddLine("<color=#009e47>" + value + "</color><color=#d9d7d7> (+" +
                      std::to_string(stat - currentStat) + ")</color>",
                  kStat);
  } else if (stat > 0 && currentStat > stat) {
    panel.AddLine("<color=#c40c31>" + value + "</color><color=#d9d7d7> (-" +
                      std::to_string(currentStat - stat) + ")</color>",
                  kStat);
  } else if (stat > 0) {
    panel.AddLine("<color=#d9d7d7>" + value + "</color>", kStat);
  } else if (currentStat >= 1) {
    panel.AddLine("<color=#c40c31>- " + std::to_string(currentStat) + " " + statDesc + "</color>",
                  kStat);
  }
}

}  // namespace items
