/*
 * Draws a running fight into an offscreen canvas and reads the pixels back, to check what covers
 * what: windows over floating numbers, a dialog over the whole scene, and numbers kept below the
 * HUD. The fixture starts a new game before each test and ties the renderer to the canvas. A test
 * changes the scene, draws it again, then compares pixels or projected positions, since the canvas
 * shows just what the last Draw left there. Simulated clicks go through WidgetInput, so the hit
 * test decides who gets them.
 */
#include <gtest/gtest.h>

#include "frontend/canvas_fixture.h"
#include "frontend/projection.h"
#include "game/fight_scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widget_input.h"
#include "platform/widgets/window.h"
#include "ui/scrolling_combat_text.h"
#include "ui/ui_handler.h"

namespace frontend {
namespace {

constexpr Rgb kMagenta{255, 0, 255};

bool IsMagenta(Rgb p) {
  return Near(p, kMagenta, 40);
}

// The real scene in a fight, with loot windows left open, drawn headless.
class WindowLayering : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    ASSERT_TRUE(canvas.ready());
    lootWindowCloser->enabled = false;
    ButtonNamed("NewGameButton").Press();
    Advance(3.5);
  }
  // A floating number in magenta whose centre is at the canvas point.
  void FloatingTextAt(SDL_FPoint target) {
    // The text is created at the hero, then shifted by the canvas distance still missing, so no
    // inverse projection is needed.
    platform::GameObject& hero = *game::Locator::GetPlayer();
    ui::ScrollingCombatText* text = ui::ScrollingCombatText::CreateAt(hero);
    ASSERT_NE(text, nullptr);
    text->SetValue("<color=#FF00FF>888</color>");
    const Projection projection(runtime.scene());
    const SDL_FPoint now = projection.ToCanvas(text->gameObject().Position());
    platform::Vec3 at = text->gameObject().Position();
    at.x += (target.x - now.x) / projection.PixelsPerUnit();
    // Canvas y grows downward and world y upward, hence the subtraction: a target 50 pixels lower,
    // at 100 pixels per unit, lowers the text by 0.5 units.
    at.y -= (target.y - now.y) / projection.PixelsPerUnit();
    text->gameObject().SetPosition(at);
  }
  // Pixels of the freshly drawn frame in the area that pass the test.
  int Count(const platform::Rect& r, const std::function<bool(Rgb)>& test) {
    renderer.Draw(runtime.scene());
    return CountPixels(canvas.surface(),
                       {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                        static_cast<int>(r.h)},
                       test);
  }

  OffscreenCanvas canvas;
  // Built from the canvas, so it has to stay declared after it.
  Renderer renderer{canvas.renderer()};
};

TEST_F(WindowLayering, FloatingTextStaysUnderAnOpenWindowsSolidPanel) {
  // Between the equipment window's two columns of slots its panel is bare.
  const platform::Rect spot{180, 290, 60, 30};
  FloatingTextAt({spot.x + spot.w / 2, spot.y + spot.h / 2});
  // Without this check the zero below would also pass if the text were not drawn at all.
  ASSERT_GT(Count(spot, IsMagenta), 0) << "the text shows where no window is open";
  game::Locator::GetUIHandler()->InventoryButtonPressed();
  ASSERT_TRUE(game::Locator::GetUIHandler()->characterUIWindow->IsOpen());
  EXPECT_EQ(Count(spot,
                  [](Rgb p) {
                    return !Near(p, {24, 26, 36});
                  }),
            0)
      << "the panel is opaque and drawn over the text";
}

TEST_F(WindowLayering, AModalDialogDimsTheRestAndTakesEveryClick) {
  renderer.Draw(runtime.scene());
  const Rgb before = PixelAt(canvas.surface(), 100, 300);
  ui::UIHandler& hud = *game::Locator::GetUIHandler();
  platform::Window& bag = *hud.inventoryUIWindow;
  Hero().TakeDamage(1e6f, false, 1, 0, nullptr);
  Advance(0.1);
  ASSERT_TRUE(Game().retryDialog->IsOpen());
  renderer.Draw(runtime.scene());
  const Rgb after = PixelAt(canvas.surface(), 100, 300);
  // With a channel sum of 300 before, the dimmed pixel must stay below 225.
  EXPECT_LT(after.r + after.g + after.b, (before.r + before.g + before.b) * 3 / 4);

  const platform::Rect button = hud.characterButton->GetComponent<platform::Button>()->rect;
  platform::WidgetInput input;
  input.PointerPressed(runtime.scene(), button.x + 5, button.y + 5);
  input.PointerReleased(runtime.scene(), button.x + 5, button.y + 5);
  EXPECT_FALSE(bag.IsOpen()) << "the bag button behind the dialog is not reached";
}

TEST_F(WindowLayering, FloatingNumbersNeverRiseIntoTheHud) {
  // The HUD's top band: bars, wave label, money and the bag button end above this line.
  constexpr float kHudBottom = 112;
  const Projection projection(runtime.scene());
  for (int hit = 0; hit < 12; ++hit) {
    Hero().TakeDamage(1, false, 2, 0, game::Locator::GetEnemy());
    // The enemy can be gone by now, so it is looked up again for each hit.
    if (Enemy() != nullptr) Enemy()->TakeDamage(1, true, 2, 0, game::Locator::GetPlayer());
    // Fifteen frames make a quarter of a second between hits, so numbers from several hits can be
    // on the screen together.
    for (int frame = 0; frame < 15; ++frame) {
      Advance(1.0 / 60);
      for (const platform::GameObject* object : runtime.scene().Objects()) {
        const auto* text = object->GetComponent<ui::ScrollingCombatText>();
        if (text == nullptr || text->label() == nullptr) continue;
        // A label 4 high at 100 pixels per unit has scale 20 and reaches 40 pixels above its
        // centre; centred at y 200, its top is 160.
        const float scale = projection.PixelsPerUnit() * 0.2f;
        const float top =
            projection.ToCanvas(object->Position()).y - text->label()->rect.h * scale / 2;
        ASSERT_GT(top, kHudBottom) << "hit " << hit;
      }
    }
  }
}

}  // namespace
}  // namespace frontend
