/*
 * Builds the bag, equipment, item and tutorial windows, the HUD's character button and two money
 * displays. The entry point adds Inventory and TooltipManager to the object tagged "GameLogic",
 * whose UIHandler must already be there, and the builders store labels, buttons and windows in
 * those three components. Button presses then call methods on them. Windows are filled first,
 * hidden next and only then given the listener that resumes the game. Object names matter beyond
 * this code, since the menu and the HUD scaling find some of these objects by name.
 */
#include "content/inventory_ui.h"

#include <string>
#include <utility>

#include "content/character_sheet_ui.h"
#include "content/item_library.h"
#include "content/widget_builders.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/tooltip_manager.h"
#include "items/ui_equip_slot.h"
#include "items/ui_item_info.h"
#include "items/ui_item_slot.h"
#include "platform/hex_color.h"
#include "platform/sprites/sprite_rig.h"
#include "platform/widgets/button.h"
#include "platform/widgets/equip_slot.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/modal_box.h"
#include "platform/widgets/window.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"

namespace content {
namespace {

using items::UIEquipmentType;
using platform::Color;
using platform::GameObject;
using platform::Handle;
using platform::Rect;
using platform::Scene;

// Windows take these layers and their contents one or two above, so a new window layer needs a few
// free numbers over it. The item windows cover the bag, and the modal box covers both.
constexpr int kWindowLayer = 20;
constexpr int kItemWindowLayer = 30;
constexpr int kModalLayer = 60;
// Six columns by four rows give the 24 slots; window size, slot positions and IDs follow from
// these two numbers.
constexpr int kBagColumns = 6;
constexpr int kBagRows = 4;
constexpr float kSlotSize = 64;
constexpr float kSlotGap = 8;
constexpr Color kGoldCoin{0.95f, 0.77f, 0.2f, 1};
constexpr Color kSilverCoin{0.78f, 0.8f, 0.84f, 1};
constexpr Color kCopperCoin{0.76f, 0.45f, 0.22f, 1};
// Spell names in the loot line.
constexpr Color kSpellName{0.45f, 0.78f, 1.0f, 1};

// A label or button on the canvas above `layer`'s window.
platform::Label& AddLabelOn(Scene& scene, GameObject& parent, const char* name, Rect rect,
                            std::string text, float size, int layer) {
  platform::Label& label = AddLabel(scene, &parent, name, rect, std::move(text), size, kParchment,
                                    platform::TextAlign::kLeft);
  label.layer = layer;
  return label;
}

platform::Button& AddButtonOn(Scene& scene, GameObject& parent, const char* name, Rect rect,
                              std::string caption, int layer) {
  platform::Button& button = AddButton(scene, &parent, name, rect, std::move(caption));
  button.layer = layer;
  return button;
}

// Returns the window with only its heading and without hiding it; the callers add the contents and
// BuildInventoryUi hides it afterwards.
platform::Window& AddWindow(Scene& scene, const char* name, Rect rect, const char* heading,
                            int layer) {
  GameObject& object = scene.CreateObject(name);
  auto& window = object.AddComponent<platform::Window>();
  window.rect = rect;
  window.layer = layer;
  AddLabel(scene, &object, "Heading", {rect.x + 16, rect.y + 10, rect.w - 32, 36}, heading, 26,
           kGold, platform::TextAlign::kLeft, true)
      .layer = layer + 1;
  return window;
}

// Gold, silver and copper: a coin and a number each.
struct Money {
  platform::Label* gold;
  platform::Label* silver;
  platform::Label* copper;
};

// Lays out three coin and number pairs 96 apart. A coin is 18 wide, its label starts at 24 and is
// 70 wide, so a pair ends at 94 and leaves 2 before the next coin. The caller has to pass the
// returned labels to the inventory.
Money AddMoney(Scene& scene, GameObject& parent, float x, float y, int layer) {
  Money money{};
  // Addresses of the struct's fields, so that the loop can fill gold, silver and copper by index;
  // the three arrays must keep the same order.
  platform::Label** labels[] = {&money.gold, &money.silver, &money.copper};
  const Color coins[] = {kGoldCoin, kSilverCoin, kCopperCoin};
  const char* names[] = {"Gold", "Silver", "Copper"};
  for (int i = 0; i < 3; ++i) {
    const float at = x + static_cast<float>(i) * 96;
    // Gives "GoldCoin", "SilverCoin" and "CopperCoin". The HUD scaling table looks these names up
    // under the character button, so a rename must be made there as well.
    GameObject& coin = scene.CreateObject(std::string(names[i]) + "Coin", "Untagged", &parent);
    auto& image = coin.AddComponent<platform::Image>();
    image.rect = {at, y + 6, 18, 18};
    image.color = coins[i];
    image.sprite = "coin";
    image.layer = layer;
    *labels[i] = &AddLabelOn(scene, parent, names[i], {at + 24, y, 70, 30}, "0", 20, layer);
  }
  return money;
}

// x is the column, 0 or 1, and y the row from 0 to 3; neither is in pixels.
struct EquipPlace {
  const char* name;
  UIEquipmentType type;
  float x;
  float y;
};

// Around the figure: head, back and chest down the left, hands and fingers on the right.
constexpr EquipPlace kEquipPlaces[] = {
    {"HeadSlot", UIEquipmentType::Head, 0, 0},
    {"BackSlot", UIEquipmentType::Back, 0, 1},
    {"ChestSlot", UIEquipmentType::Chest, 0, 2},
    {"BootsSlot", UIEquipmentType::Boots, 0, 3},
    {"MainHandSlot", UIEquipmentType::Weapon_MainHand, 1, 0},
    {"OffHandSlot", UIEquipmentType::Weapon_OffHand, 1, 1},
    {"GlovesSlot", UIEquipmentType::Gloves, 1, 2},
    {"FingerSlot", UIEquipmentType::Finger, 1, 3},
};

platform::Window& BuildEquipmentWindow(Scene& scene) {
  const Rect area{40, 110, 340, 400};
  platform::Window& window = AddWindow(scene, "CharacterWindow", area, "Equipment", kWindowLayer);
  for (const EquipPlace& place : kEquipPlaces) {
    GameObject& object = scene.CreateObject(place.name, "Untagged", &window.gameObject());
    auto& slot = object.AddComponent<items::UIEquipSlot>();
    slot.equipType = static_cast<int>(place.type);
    slot.layer = kWindowLayer + 2;
    // The left column is at 40 + 24 = 64 and the right one at 64 + (340 - 48 - 64) = 292, which
    // ends 24 short of the window's right edge. Rows start at 174 and are 84 apart, so the last
    // ends at 490 in a window that reaches 510.
    slot.rect = {area.x + 24 + place.x * (area.w - 48 - kSlotSize),
                 area.y + 64 + place.y * (kSlotSize + 20), kSlotSize, kSlotSize};
  }
  return window;
}

platform::Window& BuildBagWindow(Scene& scene, items::Inventory& inventory) {
  // 6 * (64 + 8) + 40 = 472. The window is placed back from x 1250, so it starts at 778 and grows
  // to the left if columns are added. The item window ends at 766, so even one more column would
  // make the two overlap.
  const float width = kBagColumns * (kSlotSize + kSlotGap) + 40;
  const Rect area{1250 - width, 110, width, kBagRows * (kSlotSize + kSlotGap) + 130};
  platform::Window& window = AddWindow(scene, "InventoryWindow", area, "Bag", kWindowLayer);
  for (int i = 0; i < kBagColumns * kBagRows; ++i) {
    GameObject& object =
        scene.CreateObject("BagSlot" + std::to_string(i + 1), "Untagged", &window.gameObject());
    auto& slot = object.AddComponent<items::UIItemSlot>();
    // IDs count from 1 while the grid position comes from i, which counts from 0. Slot 8 has i =
    // 7, so column 1 and row 1, at x 778 + 20 + 72 = 870 and y 110 + 56 + 72 = 238.
    slot.ID = i + 1;
    slot.layer = kWindowLayer + 2;
    slot.rect = {area.x + 20 + static_cast<float>(i % kBagColumns) * (kSlotSize + kSlotGap),
                 area.y + 56 + static_cast<float>(i / kBagColumns) * (kSlotSize + kSlotGap),
                 kSlotSize, kSlotSize};
  }
  const Money money =
      AddMoney(scene, window.gameObject(), area.x + 24, area.y + area.h - 50, kWindowLayer + 1);
  // The first of the inventory's two sets of labels; BuildCharacterButton fills the secondary set.
  inventory.goldText = money.gold;
  inventory.silverText = money.silver;
  inventory.copparText = money.copper;
  return window;
}

// Creates the item window and stores it, its two labels and its equip button in the tooltip
// manager. Title and description start empty, as no item is chosen yet.
void BuildItemWindow(Scene& scene, items::TooltipManager& tooltip) {
  const Rect area{392, 90, 374, 480};
  GameObject& object = scene.CreateObject("ItemWindow");
  auto& window = object.AddComponent<platform::Window>();
  window.rect = area;
  window.layer = kItemWindowLayer;
  tooltip.window = &window;
  tooltip.title = &AddLabelOn(scene, object, "Title", {area.x + 16, area.y + 10, area.w - 32, 40},
                              "", 26, kItemWindowLayer + 1);
  tooltip.description = &AddLabelOn(scene, object, "Description",
                                    {area.x + 20, area.y + 56, area.w - 40, area.h - 140}, "", 18,
                                    kItemWindowLayer + 1);
  tooltip.description->alignTop = true;
  // One row for three buttons 108 wide at offsets 16, 133 and 250: the gaps are 9, and the last
  // ends at 358, leaving 16 at the right as at the left. The row starts at y 502, below the
  // description, which ends at 486.
  const float y = area.y + area.h - 68;
  platform::Button& equip = AddButtonOn(scene, object, "EquipButton", {area.x + 16, y, 108, 50},
                                        items::TooltipManager::kEquipCaption, kItemWindowLayer + 1);
  // Of the three buttons only this one is kept by the manager, which also supplies its caption.
  tooltip.equipButton = &equip;
  OnPress(equip, tooltip, [](items::TooltipManager& t) { t.EquipItem(); });
  OnPress(AddButtonOn(scene, object, "SellButton", {area.x + 133, y, 108, 50}, "Sell",
                      kItemWindowLayer + 1),
          tooltip, [](items::TooltipManager& t) { t.SellItem(); });
  // HighlightItemsLeftInTheBag finds this button by its name to add the bag highlight; under
  // another name that highlight would not be set.
  OnPress(AddButtonOn(scene, object, "CloseButton", {area.x + 250, y, 108, 50}, "Close",
                      kItemWindowLayer + 1),
          tooltip, [](items::TooltipManager& t) { t.HideToolTip(); });
  // The listener that resumes the game is added later by BuildInventoryUi, so this first Hide does
  // not reach it.
  window.Hide();
}

// The windows that loot opens pause the game; closing the last of them lets it go on.
void ResumeWhenClosed(platform::Window* window, ui::UIHandler& hud) {
  // A null window is accepted and ignored, so callers can pass the result of a Handle directly.
  if (window == nullptr) return;
  Handle<ui::UIHandler> handler(&hud);
  window->onHide.Add([handler] {
    if (ui::UIHandler* h = handler.Get()) h->ResumeIfNoWindowOpen();
  });
}

// The first looted spell: what spells are, and a button that shows the new one.
platform::Window& BuildTutorialSpellWindow(Scene& scene, ui::UIHandler& hud) {
  const Rect area{390, 200, 500, 260};
  GameObject& object = scene.CreateObject("TutorialSpellWindow");
  auto& window = object.AddComponent<platform::Window>();
  window.rect = area;
  window.layer = kItemWindowLayer;
  AddLabel(scene, &object, "Heading", {area.x + 16, area.y + 12, area.w - 32, 40},
           "Your first spell!", 28, kGold, platform::TextAlign::kCenter, true)
      .layer = kItemWindowLayer + 1;
  AddLabel(scene, &object, "Text", {area.x + 24, area.y + 60, area.w - 48, 110},
           "Defeated enemies sometimes leave a spell behind. It goes onto your action bar: "
           "click its slot or press its number to cast it.",
           18, kParchment)
      .layer = kItemWindowLayer + 1;
  Handle<platform::Window> self(&window);
  // The tutorial hides itself before the handler shows the spell, so the two windows, both placed
  // mid-screen, are not up together.
  OnPress(AddButtonOn(scene, object, "ShowSpellButton", {area.x + 165, area.y + 190, 170, 50},
                      "Show me", kItemWindowLayer + 1),
          hud, [self](ui::UIHandler& h) {
            if (platform::Window* w = self.Get()) w->Hide();
            h.ShowSpellToolTip();
          });
  window.Hide();
  return window;
}

// The HUD button that opens the bag and the equipment together, with the second money
// display under it.
void BuildCharacterButton(Scene& scene, items::Inventory& inventory, ui::UIHandler& hud) {
  GameObject* hudRoot = scene.FindByName("HUD");
  GameObject& object = scene.CreateObject("CharacterButton", "Untagged", hudRoot);
  auto& button = object.AddComponent<platform::Button>();
  button.rect = {1190, 24, 66, 66};
  // The colours the highlight returns to.
  const Color border = platform::ParseHexColor(hud.DEFAULT_BORDER_COLOR).value_or(Color{});
  for (const char* part : {"Border", "Icon"}) {
    auto& image = scene.CreateObject(part, "Untagged", &object).AddComponent<platform::Image>();
    const bool isBorder = std::string(part) == "Border";
    // The border reaches 4 beyond the button on each side (1190 - 4 = 1186 and 66 + 8 = 74) and
    // lies on layer -1 behind it. The icon is inset by 10 and lies in front.
    image.rect = isBorder ? Rect{1186, 20, 74, 74} : Rect{1200, 34, 46, 46};
    image.color = isBorder ? border : Color{1, 1, 1, 1};
    image.sprite = isBorder ? "" : "bag";
    image.layer = isBorder ? -1 : 1;
  }
  OnPress(button, hud, [](ui::UIHandler& h) { h.InventoryButtonPressed(); });
  // BuildGameMenuUi later reads this field to add the action that clears the highlight, so the
  // button has to exist by then.
  hud.characterButton = &object;
  // The labels are children of the button, which is the path the HUD scaling follows. The last one
  // ends at 974 + 2 * 96 + 24 + 70 = 1260, level with the border's right edge.
  const Money money = AddMoney(scene, object, 974, 102, 0);
  inventory.secondaryGoldText = money.gold;
  inventory.secondarySilverText = money.silver;
  inventory.secondaryCopparText = money.copper;
}

}  // namespace

// Without an object tagged "GameLogic" or "Player" no UI is built, though the item library has
// been loaded by then.
void BuildInventoryUi(Scene& scene) {
  UseItemLibrary();
  GameObject* logic = scene.FindWithTag("GameLogic");
  GameObject* hero = scene.FindWithTag("Player");
  if (logic == nullptr || hero == nullptr) return;
  // Added only if neither the hero nor a child has a rig, so a hero that brings its own does not
  // get a second one.
  if (hero->GetComponentInChildren<platform::SpriteRig>() == nullptr) {
    hero->AddComponent<platform::SpriteRig>();
  }
  auto& inventory = logic->AddComponent<items::Inventory>();
  auto& tooltip = logic->AddComponent<items::TooltipManager>();
  auto& hud = *logic->GetComponent<ui::UIHandler>();

  platform::Window& equipment = BuildEquipmentWindow(scene);
  platform::Window& bag = BuildBagWindow(scene, inventory);
  inventory.character = &equipment.gameObject();
  inventory.inventory = &bag.gameObject();
  hud.characterUIWindow = &equipment;
  hud.inventoryUIWindow = &bag;
  // The sheet is added to the equipment window before the window is hidden below.
  BuildCharacterSheet(scene, equipment, kWindowLayer);
  equipment.Hide();
  bag.Hide();
  BuildItemWindow(scene, tooltip);
  hud.tutorialSpellUIWindow = &BuildTutorialSpellWindow(scene, hud);
  hud.spellColor = kSpellName;
  // The listeners go on after the builders have hidden their windows, so setting up the scene does
  // not ask the handler to resume the game.
  ResumeWhenClosed(tooltip.window.Get(), hud);
  ResumeWhenClosed(hud.tutorialSpellUIWindow.Get(), hud);
  // This manager is not created here. It must already be on the logic object, with its window set,
  // for closing that window to resume the game.
  if (auto* spellTooltip = logic->GetComponent<ui::SpellTooltipManager>()) {
    ResumeWhenClosed(spellTooltip->window.Get(), hud);
  }
  BuildCharacterButton(scene, inventory, hud);
  platform::ModalBox::Create(scene, kModalLayer);
}

}  // namespace content
