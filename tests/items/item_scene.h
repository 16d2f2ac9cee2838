#pragma once

#include <memory>
#include <string>

#include "game/fight_scene.h"
#include "items/inventory.h"
#include "items/tooltip_manager.h"
#include "items/ui_item_database.h"
#include "items/ui_item_slot.h"
#include "platform/sprites/sprite_rig.h"
#include "platform/widgets/equip_slot.h"

namespace testing_support {

// The real game scene after a first start: the hero wears "FamilySword" and
// "PeasantClothing", the bag is empty. Helpers make items and find slots.
class ItemScene : public FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    lootWindowCloser->enabled = false;
  }
  items::Inventory& Inventory() { return *game::Locator::GetInventory(); }
  items::TooltipManager& Tooltip() { return *game::Locator::GetTooltip(); }
  items::UIItemDatabase& Table() { return items::UIItemDatabase::Instance(); }
  const platform::RigLayers& Look() {
    return game::Locator::GetPlayer()->GetComponentInChildren<platform::SpriteRig>()->Layers();
  }
  items::UIItemSlot& BagSlot(int id) { return *Inventory().inventorySlots.at(id - 1); }
  platform::EquipSlot& EquipSlot(items::UIEquipmentType type) {
    return *Inventory().GetSlotByType(type);
  }

  // A record of the type with a look from the library, not yet in the bag.
  static items::ItemRef Make(items::UIEquipmentType type, const std::string& look,
                             float price = 10) {
    auto item = std::make_shared<items::UIItemInfo>();
    item->ItemType = static_cast<int>(type);
    item->EquipType = type;
    item->Name = look;
    item->EquipSprite = look;
    item->SellValue = price;
    return item;
  }
  // Puts a new record into the bag and returns it.
  items::ItemRef Loot(items::UIEquipmentType type, const std::string& look, float price = 10) {
    items::ItemRef item = Make(type, look, price);
    Inventory().AddItemToLoot(item);
    return item;
  }
};

}  // namespace testing_support
