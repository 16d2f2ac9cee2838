/*
 * Follows items between the item table, the bag, the worn slots and a sale, and checks that the
 * hero's look, stats and gold keep step. An item's Position ties these together: 1 to 24 is a bag
 * slot and -1 means worn. The same moves are tried through direct Inventory calls, drags between
 * slots, the buttons of the item window and the confirmation box. A new game starts with two worn
 * items, which is why table sizes and new ids count from two. The last tests cover loot, from a
 * direct roll and from kills.
 */
#include <gtest/gtest.h>

#include "item_scene.h"
#include "items/equipment_util.h"
#include "items/loot_table.h"
#include "items/ui_item_quality_color.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sprites/sprite_library.h"
#include "platform/widgets/modal_box.h"
#include "platform/widgets/widget_input.h"
#include "ui/ui_handler.h"

namespace testing_support {
namespace {

using items::ItemRef;
using items::UIEquipmentType;
using platform::SpriteLibrary;

// The result of Find is used unchecked, so the group and name must exist in the shared library.
const platform::SpriteEntry& Entry(const char* group, const char* name) {
  return *SpriteLibrary::Shared().Find(group, name);
}

class InventoryTest : public ItemScene {};

TEST_F(InventoryTest, ANewGameWearsTheTwoStartingItemsWithTheFirstIds) {
  ASSERT_EQ(Table().items.size(), 2u);
  const ItemRef sword = Table().Get(0);
  const ItemRef clothes = Table().Get(1);
  EXPECT_EQ(sword->Name, "FamilySword");
  EXPECT_EQ(sword->ID, 1);
  EXPECT_EQ(sword->Damage, 8);
  EXPECT_FLOAT_EQ(sword->AttackSpeed, 1.6f);
  EXPECT_EQ(sword->Position, -1);
  EXPECT_EQ(clothes->Name, "PeasantClothing");
  EXPECT_EQ(clothes->ID, 2);
  EXPECT_EQ(clothes->Armor, 5);
  EXPECT_EQ(clothes->Position, -1);
  // The counter holds the last id given out, so the next item made gets 3.
  EXPECT_EQ(platform::Preferences::GetInt("ITEM_ID_INC"), 2);
  EXPECT_EQ(EquipSlot(UIEquipmentType::Weapon_MainHand).record(), sword);
  EXPECT_EQ(EquipSlot(UIEquipmentType::Chest).record(), clothes);
  EXPECT_FLOAT_EQ(Hero().attack_speed, 1.6f);
  // A lower bound, because this check fixes only the share that the clothes add.
  EXPECT_GE(Hero().armor, 5);
  EXPECT_EQ(Look().meleeWeapon, Entry(SpriteLibrary::kMeleeWeapon1H, "FamilySword").picture);
  EXPECT_EQ(Look().meleeWeaponTrail,
            Entry(SpriteLibrary::kMeleeWeaponTrail1H, "FamilySword").picture);
  EXPECT_EQ(Look().upperArmour, Entry(SpriteLibrary::kArmor, "PeasantClothing").parts);
  // The chest item covers the upper body alone, and with nothing worn on the legs Underpants2 is
  // shown there.
  EXPECT_EQ(Look().lowerArmour, Entry(SpriteLibrary::kArmor, "Underpants2").parts);
}

TEST_F(InventoryTest, LootTakesTheFirstFreePositionAndPositionsAreReused) {
  for (int i = 0; i < 10; ++i) Loot(UIEquipmentType::Head, "IronHelm");
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(BagSlot(i + 1).RecordAs<items::UIItemInfo>()->Position, i + 1);
  // Two starting items and ten helmets make 12 the last id.
  EXPECT_EQ(Table().items.back()->ID, 12);
  // After this sale both 3 and 11 are free, and the new item must take the lower one.
  Game().Sell(*BagSlot(3).RecordAs<items::UIItemInfo>());
  const ItemRef next = Loot(UIEquipmentType::Back, "RedCape");
  EXPECT_EQ(next->Position, 3);
  EXPECT_EQ(BagSlot(3).record(), next);
}

TEST_F(InventoryTest, AFullBagSellsNewLootAndATakeOff) {
  // 24 items fill the bag; the two worn ones take no bag slot.
  for (int i = 0; i < 24; ++i) Loot(UIEquipmentType::Head, "IronHelm");
  EXPECT_EQ(Inventory().GetFreePosition(), -1);
  const float gold = Hero().gold;
  platform::Log::BeginCapture();
  const ItemRef extra = Make(UIEquipmentType::Back, "RedCape", 37);
  Inventory().AddItemToLoot(extra);
  // 24 in the bag and 2 worn: the extra item was turned into its price of 37 and not kept.
  EXPECT_EQ(Table().items.size(), 26u);
  EXPECT_FLOAT_EQ(Hero().gold, gold + 37);

  const ItemRef sword = Inventory().GetCurrentItem(UIEquipmentType::Weapon_MainHand);
  // No free position means a result of 0 or less, and the sword is sold instead of staying worn.
  EXPECT_LE(Inventory().MoveItemToInventory(sword), 0);
  EXPECT_TRUE(
      platform::Log::Contains("We could not find a free position in inventory, selling item"));
  platform::Log::EndCapture();
  EXPECT_EQ(Table().GetByID(sword->ID), nullptr);
  // The local ItemRef keeps the sword's record alive after it has left the table, so its value can
  // still be read. The gold holds both sales.
  EXPECT_FLOAT_EQ(Hero().gold, gold + 37 + sword->SellValue);
}

TEST_F(InventoryTest, TakingOffMovesTheItemToTheBagAndUndressesTheHero) {
  const ItemRef sword = Inventory().GetCurrentItem(UIEquipmentType::Weapon_MainHand);
  // The result is the bag position given to the item, here 1 because the bag was empty.
  EXPECT_EQ(Inventory().MoveItemToInventory(sword), 1);
  EXPECT_EQ(sword->Position, 1);
  EXPECT_EQ(Look().meleeWeapon, nullptr);
  EXPECT_FLOAT_EQ(Hero().attack_speed, Hero().baseAttackSpeed);
  EXPECT_EQ(Inventory().GetCurrentItem(UIEquipmentType::Weapon_MainHand), nullptr);
}

TEST_F(InventoryTest, RecordsBeyondTheBagAreNotShownAndTheRefreshGoesOn) {
  const ItemRef lost = Make(UIEquipmentType::Head, "IronHelm");
  // One past the last slot. The refresh must skip this record and go on, so that the one at 24 is
  // still shown.
  lost->Position = 25;
  lost->ID = 50;
  Table().Set(0, lost);
  const ItemRef kept = Make(UIEquipmentType::Head, "Bascinet");
  kept->Position = 24;
  // Ids far above those of the two starting items, so the records cannot be mixed up with them.
  kept->ID = 51;
  Table().Set(0, kept);
  Inventory().UpdateInventoryWithNewItems();
  EXPECT_EQ(BagSlot(24).record(), kept);
  for (int id = 1; id <= 23; ++id) EXPECT_FALSE(BagSlot(id).IsAssigned()) << id;
}

TEST_F(InventoryTest, MoneyShowsGoldSilverAndCopper) {
  items::Inventory& bag = Inventory();
  Hero().gold = 123000;
  // The total of 123456 splits into 123 gold at 1000 each, 4 silver at 100 each and 56 copper, so
  // ten silver make one gold.
  Hero().AddGold(456);
  EXPECT_EQ(bag.goldText->text, "123");
  EXPECT_EQ(bag.silverText->text, "4");
  EXPECT_EQ(bag.copparText->text, "56");
  EXPECT_EQ(bag.secondaryGoldText->text, "123");
  EXPECT_EQ(bag.secondaryCopparText->text, "56");
  Hero().gold = 0;
  // 99 is the largest amount that shows as copper alone.
  Hero().AddGold(99);
  EXPECT_EQ(bag.goldText->text, "0");
  EXPECT_EQ(bag.silverText->text, "0");
  EXPECT_EQ(bag.copparText->text, "99");
}

TEST_F(InventoryTest, DraggingBetweenBagSlotsSwapsAndStoresBothPositions) {
  const ItemRef a = Loot(UIEquipmentType::Head, "IronHelm");
  const ItemRef b = Loot(UIEquipmentType::Back, "RedCape");
  // Ending a drag on an occupied slot swaps the two, and both records must store their new
  // positions.
  BagSlot(1).EndDrag(&BagSlot(2));
  EXPECT_EQ(a->Position, 2);
  EXPECT_EQ(b->Position, 1);
  EXPECT_EQ(BagSlot(1).record(), b);
  // Slot 7 is empty, so this is a plain move and slot 1 is left unassigned.
  BagSlot(1).EndDrag(&BagSlot(7));
  EXPECT_EQ(b->Position, 7);
  EXPECT_FALSE(BagSlot(1).IsAssigned());
}

TEST_F(InventoryTest, DroppingAHelmetOnTheHeadSwapsWithTheWornOneAndDressesTheHero) {
  const ItemRef first = Loot(UIEquipmentType::Head, "IronHelm");
  // The head is still bare, so the helmet moves there without a swap.
  BagSlot(1).EndDrag(&EquipSlot(UIEquipmentType::Head));
  EXPECT_EQ(first->Position, -1);
  EXPECT_EQ(Look().helmet, Entry(SpriteLibrary::kHelmet, "IronHelm").picture);

  const ItemRef second = Loot(UIEquipmentType::Head, "GreatHelm");
  // The second helmet had been looted into slot 1, free since the first was put on. The swap
  // therefore sends the first one back to slot 1.
  BagSlot(1).EndDrag(&EquipSlot(UIEquipmentType::Head));
  EXPECT_EQ(first->Position, 1);
  EXPECT_EQ(second->Position, -1);
  EXPECT_EQ(BagSlot(1).record(), first);
  EXPECT_EQ(Look().helmet, Entry(SpriteLibrary::kHelmet, "GreatHelm").picture);

  // Back the other way: the worn helmet dropped on the bag slot of the other one.
  EquipSlot(UIEquipmentType::Head).EndDrag(&BagSlot(1));
  EXPECT_EQ(first->Position, -1);
  EXPECT_EQ(second->Position, 1);
  EXPECT_EQ(Look().helmet, Entry(SpriteLibrary::kHelmet, "IronHelm").picture);

  // A cape is refused by the head, and the helmet cannot swap onto the cape's slot.
  const ItemRef cape = Loot(UIEquipmentType::Back, "RedCape");
  // The cape lies in slot 2 because a helmet holds slot 1. Both directions are tried, since a swap
  // has to suit both slots; a refusal leaves both positions as they were.
  BagSlot(2).EndDrag(&EquipSlot(UIEquipmentType::Head));
  EquipSlot(UIEquipmentType::Head).EndDrag(&BagSlot(2));
  EXPECT_EQ(cape->Position, 2);
  EXPECT_EQ(first->Position, -1);
}

TEST_F(InventoryTest, AWornItemDroppedOutsideGoesToTheFirstEmptyBagSlot) {
  ui::UIHandler& hud = *game::Locator::GetUIHandler();
  // The inventory is opened first because this test sends pointer events to the scene instead of
  // calling EndDrag on a slot.
  hud.InventoryButtonPressed();
  Loot(UIEquipmentType::Head, "IronHelm");
  const ItemRef sword = Inventory().GetCurrentItem(UIEquipmentType::Weapon_MainHand);
  platform::EquipSlot& hand = EquipSlot(UIEquipmentType::Weapon_MainHand);
  platform::WidgetInput input;
  const platform::Rect from = hand.rect;
  // Five units in from the corner lies inside the hand slot, and the drag is let go at a point
  // away from the slots.
  input.PointerPressed(runtime.scene(), from.x + 5, from.y + 5);
  input.PointerMoved(runtime.scene(), 640, 700);
  input.PointerReleased(runtime.scene(), 640, 700);
  // The helmet already holds slot 1, so 2 is the first empty one.
  EXPECT_EQ(sword->Position, 2);
  EXPECT_EQ(BagSlot(2).record(), sword);
  EXPECT_FALSE(hand.IsAssigned());
  EXPECT_EQ(Look().meleeWeapon, nullptr);
}

TEST_F(InventoryTest, ABagItemDroppedOutsideAsksToSellAndSellsOnConfirm) {
  const ItemRef helm = Loot(UIEquipmentType::Head, "IronHelm", 1005);
  // A null target stands for a drop on no slot. For a bag item this opens the question and sells
  // nothing yet.
  BagSlot(1).EndDrag(nullptr);
  platform::ModalBox* box = platform::ModalBox::Find(runtime.scene());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsOpen());
  // 1005 is 1 gold, 0 silver and 5 copper. The two escapes are the UTF-8 bytes of a no-break
  // space; the second one ends before the h only because h is not a hex digit, so a word starting
  // with a to f would need a split literal.
  EXPECT_EQ(box->text->text, "Do you really want to sell\n\"Iron\xC2\xA0helm\"\nfor 1g, 0s, 5c?");
  EXPECT_EQ(box->description->text,
            "You wont be able to reverse this operation and your item will be permamently sold.");
  EXPECT_EQ(box->confirmButton->caption, "SELL");
  // Read after the box has opened, so the difference is what the confirmation alone pays.
  const float gold = Hero().gold;
  box->confirmButton->Press();
  EXPECT_FLOAT_EQ(Hero().gold, gold + 1005);
  EXPECT_EQ(Table().GetByID(helm->ID), nullptr);
  EXPECT_FALSE(BagSlot(1).IsAssigned());
  EXPECT_FALSE(box->IsOpen());
}

TEST_F(InventoryTest, TheEquipButtonGivesTheOldItemTheBetterPosition) {
  ItemRef fresh;
  // The axe is looted third and so lies in slot 3, with capes around it in 1 to 6.
  for (int i = 1; i <= 6; ++i) {
    const ItemRef item = Loot(i == 3 ? UIEquipmentType::Weapon_MainHand : UIEquipmentType::Back,
                              i == 3 ? "WarAxe" : "RedCape");
    if (i == 3) fresh = item;
  }
  const ItemRef old = Inventory().GetCurrentItem(UIEquipmentType::Weapon_MainHand);
  Tooltip().ShowItem(fresh);
  platform::Log::BeginCapture();
  Tooltip().EquipItem();
  EXPECT_TRUE(platform::Log::Contains("Position at better position bacome free"));
  platform::Log::EndCapture();
  EXPECT_EQ(fresh->Position, -1);
  // While the axe is still in the bag the first free slot is 7. Putting it on frees 3, which is
  // lower, so the old sword ends up there and 7 stays empty.
  EXPECT_EQ(old->Position, 3);
  EXPECT_EQ(BagSlot(3).record(), old);
  EXPECT_FALSE(BagSlot(7).IsAssigned());
  EXPECT_EQ(Look().meleeWeapon, Entry(SpriteLibrary::kMeleeWeapon1H, "WarAxe").picture);
}

TEST_F(InventoryTest, TheEquipButtonWithAFullBagSellsTheOldItem) {
  ItemRef axe;
  // The axe comes first and takes slot 1, and 23 capes fill the rest.
  for (int i = 0; i < 24; ++i) {
    const ItemRef item = Loot(i == 0 ? UIEquipmentType::Weapon_MainHand : UIEquipmentType::Back,
                              i == 0 ? "WarAxe" : "RedCape");
    if (i == 0) axe = item;
  }
  const ItemRef old = Inventory().GetCurrentItem(UIEquipmentType::Weapon_MainHand);
  const float gold = Hero().gold;
  Tooltip().ShowItem(axe);
  Tooltip().EquipItem();
  EXPECT_EQ(axe->Position, -1);
  // The old weapon finds no free position and is sold, although the axe's own slot is empty
  // afterwards.
  EXPECT_EQ(Table().GetByID(old->ID), nullptr);
  EXPECT_FLOAT_EQ(Hero().gold, gold + old->SellValue);
  EXPECT_FALSE(BagSlot(1).IsAssigned());
}

TEST_F(InventoryTest, TheItemWindowsButtonsDoNothingForAnItemNoLongerOwned) {
  const ItemRef cape = Loot(UIEquipmentType::Back, "RedCape", 50);
  Tooltip().ShowItem(cape);
  Tooltip().SellItem();
  const float gold = Hero().gold;
  // The window still refers to the cape, but it has left the table. A second sale must not pay
  // again, and equipping must not dress the hero in it.
  Tooltip().SellItem();
  Tooltip().EquipItem();
  EXPECT_FLOAT_EQ(Hero().gold, gold);
  EXPECT_EQ(Look().cape, nullptr);
}

TEST_F(InventoryTest, SellingTheWornWeaponAsksFirstThenLeavesTheHeroEmptyHanded) {
  const ItemRef sword = Inventory().GetCurrentItem(UIEquipmentType::Weapon_MainHand);
  // A name with a space shows what the question does to it: the space turns into a no-break space
  // and the second word starts in lower case.
  sword->Name = "Family Sword";
  const float gold = Hero().gold;
  Inventory().OnSlotClick(EquipSlot(UIEquipmentType::Weapon_MainHand));
  ASSERT_TRUE(Tooltip().window->IsOpen());
  EXPECT_EQ(Tooltip().equipButton->caption, "Take off");

  // Selling a worn item opens the question first, and until the confirmation the sword must stay
  // in the table.
  Tooltip().SellItem();
  platform::ModalBox& box = *platform::ModalBox::Find(runtime.scene());
  ASSERT_TRUE(box.IsOpen()) << "a worn item is sold only after a confirmation";
  EXPECT_EQ(Table().GetByID(sword->ID), sword);
  const std::string& question = box.text->text;
  // Looks just for the quoted name on its own line, so the rest of the wording and the price are
  // left open.
  EXPECT_NE(question.find("\n\"Family\xC2\xA0sword\"\n"), std::string::npos) << question;

  box.confirmButton->Press();
  EXPECT_EQ(Table().GetByID(sword->ID), nullptr);
  EXPECT_FLOAT_EQ(Hero().gold, gold + sword->SellValue);
  EXPECT_FALSE(Tooltip().window->IsOpen()) << "a sale closes the window";
  EXPECT_FALSE(EquipSlot(UIEquipmentType::Weapon_MainHand).IsAssigned());
  EXPECT_EQ(Look().meleeWeapon, nullptr);
  EXPECT_EQ(Look().meleeWeaponTrail, nullptr);
  EXPECT_FLOAT_EQ(Hero().attack_speed, Hero().baseAttackSpeed);
  // A refresh goes through the items again and must not bring the sold sword back into the hand.
  Inventory().UpdateInventoryWithNewItems();
  EXPECT_EQ(Look().meleeWeapon, nullptr) << "a refresh dresses only what is worn";
}

TEST_F(InventoryTest, TheItemWindowShowsTheNewStateAfterEquipAndTakeOffAndClosesOnSale) {
  const ItemRef axe = Loot(UIEquipmentType::Weapon_MainHand, "WarAxe", 40);
  // Well above the sword's damage of 8, so the comparison with the worn weapon has a gain to show,
  // marked by "(+".
  axe->Damage = 30;
  axe->AttackSpeed = 2;
  Tooltip().ShowItem(axe);
  EXPECT_EQ(Tooltip().equipButton->caption, "Equip");
  EXPECT_NE(Tooltip().description->text.find("(+"), std::string::npos);

  Tooltip().EquipItem();
  ASSERT_EQ(axe->Position, -1);
  EXPECT_TRUE(Tooltip().window->IsOpen());
  EXPECT_EQ(Tooltip().equipButton->caption, "Take off");
  EXPECT_EQ(Tooltip().description->text.find("(+"), std::string::npos)
      << "the worn item is not compared with itself as a gain";

  // The axe is worn now, so the same button takes it off.
  Tooltip().EquipItem();
  // The exact slot does not matter here, just that the axe is back in the bag.
  EXPECT_GE(axe->Position, 1);
  EXPECT_EQ(Look().meleeWeapon, nullptr);
  EXPECT_EQ(Tooltip().equipButton->caption, "Equip");

  const float gold = Hero().gold;
  Tooltip().SellItem();
  EXPECT_FALSE(platform::ModalBox::Find(runtime.scene())->IsOpen()) << "a bag sale needs no box";
  EXPECT_FLOAT_EQ(Hero().gold, gold + 40);
  EXPECT_FALSE(Tooltip().window->IsOpen());
}

TEST_F(InventoryTest, DressingAndUndressingTheLook) {
  combat::CharacterData& hero = Hero();
  hero.Equip("KnightArmor", UIEquipmentType::Boots);
  // The boots take just the leg parts from the armour set, three sprites, and leave the rest of
  // the look alone.
  EXPECT_EQ(Look().lowerArmour.size(), 3u);
  EXPECT_EQ(Look().lowerArmour[0]->name, "Leg");
  hero.Equip("", UIEquipmentType::Boots);
  const auto& peasant = Entry(SpriteLibrary::kArmor, "PeasantClothing");
  // The library entry holds the parts of the whole outfit, so the lower ones are picked out before
  // comparing.
  EXPECT_EQ(Look().lowerArmour, items::EquipmentUtil::GetLowerArmorprites(peasant.parts));
  hero.Equip("KnightArmor", UIEquipmentType::Gloves);
  EXPECT_EQ(Look().gloves.size(), 4u);
  hero.Equip("KiteShield", UIEquipmentType::Weapon_OffHand);
  EXPECT_EQ(Look().shield, Entry(SpriteLibrary::kShield, "KiteShield").picture);
  hero.Equip("RedCape", UIEquipmentType::Back);
  EXPECT_EQ(Look().cape, Entry(SpriteLibrary::kCape, "RedCape").picture);

  // A copy and not a reference, so the two calls below can be compared with it. A ring has no
  // place in the look and an unknown helmet is refused; both must leave helmet and gloves as they
  // were.
  const platform::RigLayers before = Look();
  hero.Equip("GoldCrown", UIEquipmentType::Finger);
  platform::Log::BeginCapture();
  hero.Equip("NoSuchHelm", UIEquipmentType::Head);
  platform::Log::EndCapture();
  EXPECT_EQ(Look().helmet, before.helmet);
  EXPECT_EQ(Look().gloves, before.gloves);

  hero.Equip("Crown", 0);
  EXPECT_EQ(Look().helmet, nullptr);
  hero.Equip("GoldCrown", "Basic", 0);
  EXPECT_EQ(Look().helmet, Entry(SpriteLibrary::kHelmet, "GoldCrown").picture);

  // Clears shield, cape and gloves, while the upper body falls back to Underpants2 so that it is
  // never without sprites.
  hero.ResetEquipment();
  EXPECT_EQ(Look().shield, nullptr);
  EXPECT_EQ(Look().cape, nullptr);
  EXPECT_TRUE(Look().gloves.empty());
  EXPECT_EQ(Look().upperArmour, Entry(SpriteLibrary::kArmor, "Underpants2").parts);
}

TEST_F(InventoryTest, ALootRollShowsTheLineAndOpensTheItemWindowOneSecondLaterPaused) {
  // A roll may give nothing, so it is repeated up to 50 times and stops at the first loot. The
  // loot text is static and belongs to no single scene object.
  for (int i = 0; i < 50 && items::LootTable::loot.empty(); ++i) Game().TestButton2();
  ASSERT_FALSE(items::LootTable::loot.empty());
  // New items are added at the end of the table, so the last one is the item just looted.
  const ItemRef item = Table().items.back();
  // Rebuilds the expected text from the item itself, because its quality and name depend on the
  // roll.
  const std::string line = "\n <color=#" + items::UIItemQualityColor::GetHexColor(item->Quality) +
                           ">" + item->GetDisplayName() + "</color>";
  EXPECT_EQ(items::LootTable::loot, line);
  const auto* label =
      runtime.scene().FindByName("LootText")->GetComponentInChildren<platform::Label>();
  EXPECT_EQ(label->text, "You looted" + line);
  // The window is still closed right after the roll; 1.1 s then passes the one-second delay.
  EXPECT_FALSE(Tooltip().window->IsOpen());
  Advance(1.1);
  EXPECT_TRUE(Tooltip().window->IsOpen());
  EXPECT_EQ(Tooltip().currentItem, item);
  EXPECT_TRUE(Game().paused);
}

TEST_F(InventoryTest, KillingEnemiesRollsLoot) {
  ButtonNamed("NewGameButton").Press();
  bool looted = false;
  for (int kill = 0; kill < 12 && !looted; ++kill) {
    // Four seconds cover both waits, 3 s before the first enemy and 2 s after a kill.
    Advance(4);
    ASSERT_NE(Enemy(), nullptr);
    // Cleared before the kill, so text found afterwards comes from this enemy and not from an
    // earlier one.
    items::LootTable::loot.clear();
    KillEnemy();
    looted = !items::LootTable::loot.empty();
  }
  EXPECT_TRUE(looted);
  // The loop ends at the first loot, so exactly one item joins the two starting ones.
  EXPECT_EQ(Table().items.size(), 3u);
}

}  // namespace
}  // namespace testing_support
