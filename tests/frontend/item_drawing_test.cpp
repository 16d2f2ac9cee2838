/*
 * Checks drawings of items by counting pixels close to an expected colour, or pixels that differ
 * between two drawings. The first fixture fills the bag of the real scene, sends pointer events to
 * its widgets and then renders the whole scene. The second draws only the hero, enlarged on black,
 * before and after a change of equipment. Counts with wide margins are used because the exact
 * shapes may change without the drawing being wrong.
 */
#include <cmath>
#include <memory>

#include "frontend/canvas_fixture.h"
#include "frontend/character_drawing.h"
#include "frontend/character_look.h"
#include "frontend/item_widget_drawing.h"
#include "frontend/projection.h"
#include "game/fight_scene.h"
#include "items/inventory.h"
#include "items/tooltip_manager.h"
#include "items/ui_item_quality_color.h"
#include "items/ui_item_slot.h"
#include "platform/sprites/sprite_rig.h"
#include "platform/widgets/widget_input.h"
#include "ui/ui_handler.h"

namespace frontend {
namespace {

using items::UIEquipmentType;

// Rounds instead of cutting off, so 0.5 becomes 128 and not 127.
Rgb ToRgb(const platform::Color& c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

// The real scene after a first start, with the bag window open, drawn offscreen.
class ItemDrawingTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    lootWindowCloser->enabled = false;
    ASSERT_TRUE(canvas.ready());
  }
  items::Inventory& Bag() { return *game::Locator::GetInventory(); }
  // Makes an item and puts it in the bag as loot. The tests expect the first one in slot 0 and the
  // next in slot 1. Types other than Head get a cape icon, which fits the one other type used
  // here.
  items::ItemRef Loot(UIEquipmentType type, const char* look, items::UIItemQuality quality) {
    auto item = std::make_shared<items::UIItemInfo>();
    item->ItemType = static_cast<int>(type);
    item->EquipType = type;
    item->Name = item->EquipSprite = look;
    item->Quality = quality;
    item->Armor = 7;
    item->Icon = platform::IconCollection::Shared().GetIcon(
        look, type == UIEquipmentType::Head ? "Helmet" : "Cape");
    Bag().AddItemToLoot(item);
    return item;
  }
  // Counts the pixels of an area that are near a colour. The area must lie within the canvas, as
  // the loops do not clip it.
  int Count(SDL_Rect area, Rgb color, int tolerance = 10) const {
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) {
        count += Near(PixelAt(canvas.surface(), x, y), color, tolerance) ? 1 : 0;
      }
    }
    return count;
  }
  // Fractions are cut off, so the area may miss a partly covered last row or column.
  static SDL_Rect Of(const platform::Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
            static_cast<int>(r.h)};
  }

  // The canvas must be declared before the renderer: members are built in this order, and the
  // renderer takes its SDL renderer from the canvas.
  OffscreenCanvas canvas;
  Renderer renderer{canvas.renderer()};
};

TEST_F(ItemDrawingTest, TheBagShowsFramedIconsADraggedItemAndTheItemWindow) {
  game::Locator::GetUIHandler()->InventoryButtonPressed();
  const items::ItemRef helm = Loot(UIEquipmentType::Head, "GreatHelm", items::UIItemQuality::Epic);
  const items::ItemRef cape =
      Loot(UIEquipmentType::Back, "RedCape", items::UIItemQuality::Legendary);
  items::UIItemSlot& first = *Bag().inventorySlots[0];
  items::UIItemSlot& second = *Bag().inventorySlots[1];
  platform::WidgetInput input;
  // A press inside the second slot followed by a move far away starts the drag. The button is
  // never released, so the cape is still under the pointer when the scene is drawn.
  input.PointerPressed(runtime.scene(), second.rect.x + 10, second.rect.y + 10);
  input.PointerMoved(runtime.scene(), 640, 650);
  ASSERT_EQ(input.dragged(), &second);
  game::Locator::GetTooltip()->ShowItem(helm);
  renderer.Draw(runtime.scene());
  // The dragged item is drawn by a separate call after the scene, which puts it on top of the
  // windows.
  DrawDraggedItem(canvas.renderer(), input, platform::UiScaling(runtime.scene()));

  const Rgb epic = ToRgb(items::UIItemQualityColor::GetColor(items::UIItemQuality::Epic));
  const Rgb legendary = ToRgb(items::UIItemQualityColor::GetColor(items::UIItemQuality::Legendary));
  EXPECT_GT(Count(Of(first.rect), epic, 4), 120) << "the helmet's slot is framed in purple";
  // This area is 60 pixels square, with the pointer at 640, 650 in its middle.
  EXPECT_GT(Count({610, 620, 60, 60}, legendary, 4), 120) << "the dragged cape under the pointer";
  // A few matching pixels are allowed, but far fewer than the 120 a frame at full strength must
  // exceed.
  EXPECT_LT(Count(Of(second.rect), legendary, 4), 40) << "its own slot is dimmed";
  const Rgb helmMetal{0xa9, 0xb0, 0xba};
  EXPECT_GT(Count(Of(first.rect), helmMetal, 30), 100) << "the helmet's steel in its icon";
  const platform::Window& window = *game::Locator::GetTooltip()->window;
  // Text has soft edges that blend into the background, so the tolerance is wider than for the
  // solid frames.
  EXPECT_GT(Count(Of(window.rect), epic, 30), 20) << "the title in the quality colour";
  const Rgb gain{0x00, 0x9e, 0x47};
  EXPECT_GT(Count(Of(window.rect), gain, 40), 10) << "the armour's gain in green";
}

TEST_F(ItemDrawingTest, RestingOnAFilledSlotShowsItsTooltip) {
  game::Locator::GetUIHandler()->InventoryButtonPressed();
  const items::ItemRef helm = Loot(UIEquipmentType::Head, "GoldCrown", items::UIItemQuality::Rare);
  // The value is set after the item went into the bag, and the tooltip still has to show it.
  helm->SellValue = 1234;
  const items::UIItemSlot& slot = *Bag().inventorySlots[0];
  platform::WidgetInput input;
  // Moving the pointer without a press is enough: the panel must be open at once, with no frame
  // run in between.
  input.PointerMoved(runtime.scene(), slot.rect.x + 20, slot.rect.y + 20);
  const platform::TooltipPanel* panel = platform::TooltipPanel::Find(runtime.scene());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsOpen());
  renderer.Draw(runtime.scene());
  const Rgb rare = ToRgb(items::UIItemQualityColor::GetColor(items::UIItemQuality::Rare));
  // The item itself is Rare, so orange in the panel cannot come from its title.
  const Rgb price = ToRgb(items::UIItemQualityColor::GetColor(items::UIItemQuality::Legendary));
  EXPECT_GT(Count(Of(panel->rect), rare, 40), 15) << "the title in the quality colour";
  EXPECT_GT(Count(Of(panel->rect), price, 40), 15) << "the sell value in orange";
}

// The hero drawn alone, larger than in play, so its parts can be told apart.
class HeroLookTest : public testing_support::FightScene {
 protected:
  // Clears the canvas and draws the hero at 150 pixels per unit, with its position at 640, 400 and
  // up as smaller y. A point two units right and one up lands at 940, 250. A failed ASSERT leaves
  // only this method, not the test that called it.
  void DrawHero() {
    SDL_SetRenderDrawColor(canvas.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(canvas.renderer());
    const platform::GameObject& hero = *game::Locator::GetPlayer();
    std::string problem;
    const auto look = ReadCharacterLook(hero.look, problem);
    ASSERT_TRUE(look.has_value()) << problem;
    const platform::Vec3 centre = hero.Position();
    DrawCharacterObject(canvas.renderer(), hero, *look, [centre](platform::Vec3 p) {
      return SDL_FPoint{640 + (p.x - centre.x) * 150, 400 - (p.y - centre.y) * 150};
    });
  }
  // Takes every second pixel of every second row in the middle strip, so one sample stands for
  // about four pixels and a count of 200 for roughly 800.
  std::vector<Rgb> Pixels() const {
    std::vector<Rgb> pixels;
    for (int y = 0; y < kCanvasHeight; y += 2) {
      for (int x = 400; x < 880; x += 2) pixels.push_back(PixelAt(canvas.surface(), x, y));
    }
    return pixels;
  }
  // Tolerance 0 counts even the smallest change of colour. Both lists must come from Pixels, so
  // that equal indexes mean the same spot.
  static int Differing(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += Near(a[i], b[i], 0) ? 0 : 1;
    return count;
  }

  OffscreenCanvas canvas;
};

// No frame runs between the drawings, so the hero does not move on in an animation and a
// difference comes from the helmet alone. Equipping the same hat again must change nothing.
TEST_F(HeroLookTest, EquippingAnotherHelmetChangesTheDrawing) {
  combat::CharacterData& hero = Hero();
  hero.Equip("IronHelm", UIEquipmentType::Head);
  DrawHero();
  const std::vector<Rgb> iron = Pixels();
  hero.Equip("WizardHat", UIEquipmentType::Head);
  DrawHero();
  const std::vector<Rgb> hat = Pixels();
  EXPECT_GT(Differing(iron, hat), 200);
  hero.Equip("WizardHat", UIEquipmentType::Head);
  DrawHero();
  EXPECT_EQ(Differing(hat, Pixels()), 0) << "the same look draws the same";
}

TEST_F(HeroLookTest, SwordAndBootsChangeTheDrawingAndBareBootsKeepPeasantLegs) {
  combat::CharacterData& hero = Hero();
  DrawHero();
  const std::vector<Rgb> start = Pixels();
  hero.Equip("WarAxe", UIEquipmentType::Weapon_MainHand);
  DrawHero();
  EXPECT_GT(Differing(start, Pixels()), 100);
  hero.Equip("KnightArmor", UIEquipmentType::Boots);
  DrawHero();
  // The axe stays in hand from here on, so the boots are compared with each other and not with the
  // start picture.
  const std::vector<Rgb> booted = Pixels();
  hero.Equip("", UIEquipmentType::Boots);
  DrawHero();
  const std::vector<Rgb> unbooted = Pixels();
  EXPECT_GT(Differing(booted, unbooted), 100);
  hero.Equip("PeasantClothing", UIEquipmentType::Boots);
  DrawHero();
  EXPECT_EQ(Differing(unbooted, Pixels()), 0) << "bare boots leave the peasant's legs";
}

}  // namespace
}  // namespace frontend
