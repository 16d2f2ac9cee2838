#include <functional>

#include "frontend/canvas_fixture.h"
#include "game/fight_scene.h"
#include "platform/widgets/slot_cooldown.h"
#include "platform/widgets/spell_slot.h"
#include "platform/widgets/window.h"
#include "spells/spell_logic.h"
#include "ui/ui_handler.h"

namespace frontend {
namespace {

struct Average {
  double r = 0, g = 0, b = 0;
  double Light() const { return (r + g + b) / 3; }
};

// The real fight scene a moment into a new game: the HUD is on, the action bar holds
// the potion and Blast.
class SpellUiFrameTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    ASSERT_TRUE(canvas.ready());
    ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
    Advance(3.2);
  }
  void Draw() { renderer.Draw(runtime.scene()); }
  const platform::Rect& BarSlot(int id) {
    return platform::SpellSlot::GetSlotsWithId(id).at(0)->rect;
  }
  Average Over(SDL_Rect area) const {
    Average sum;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) {
        const Rgb p = PixelAt(canvas.surface(), x, y);
        sum.r += p.r;
        sum.g += p.g;
        sum.b += p.b;
      }
    }
    const double n = area.w * area.h;
    return {sum.r / n, sum.g / n, sum.b / n};
  }
  // A corner square of a slot, a quarter of its side, inside its frame.
  static SDL_Rect Corner(const platform::Rect& slot, bool right, bool bottom) {
    const int side = static_cast<int>(slot.w / 4);
    return {static_cast<int>(slot.x) + (right ? static_cast<int>(slot.w) - side - 4 : 4),
            static_cast<int>(slot.y) + (bottom ? static_cast<int>(slot.h) - side - 4 : 8), side,
            side};
  }
  ui::UIHandler& Hud() { return *game::Locator::GetUIHandler(); }
  Rgb Pixel(int x, int y) const { return PixelAt(canvas.surface(), x, y); }
  int Count(SDL_Rect area, const std::function<bool(Rgb)>& test) const {
    return CountPixels(canvas.surface(), area, test);
  }

  OffscreenCanvas canvas;
  Renderer renderer{canvas.renderer()};
};

SDL_Rect Inner(const platform::Rect& r) {
  return {static_cast<int>(r.x) + 6, static_cast<int>(r.y) + 10, static_cast<int>(r.w) - 12,
          static_cast<int>(r.h) - 20};
}

TEST_F(SpellUiFrameTest, TheBarShowsEachSpellInItsOwnColoursAndEmptySlotsDark) {
  Draw();
  const Average potion = Over(Inner(BarSlot(1)));
  const Average blast = Over(Inner(BarSlot(2)));
  const Average empty = Over(Inner(BarSlot(3)));
  EXPECT_GT(potion.r, 1.5 * potion.b) << "the potion reads red";
  EXPECT_GT(blast.b, 1.2 * blast.g) << "Blast reads violet";
  EXPECT_LT(empty.Light(), 40) << "an empty slot is a dark plate";
  EXPECT_GT(potion.Light(), empty.Light() + 20);
}

TEST_F(SpellUiFrameTest, ARunningCooldownSweepsDarkOverWhatIsLeft) {
  Draw();
  const platform::Rect& slot = BarSlot(1);
  // Bottom left: covered until three quarters of the cooldown have run. Top right: the
  // first quarter to clear.
  const double before = Over(Corner(slot, false, true)).Light();
  const double clearedBefore = Over(Corner(slot, true, false)).Light();
  platform::SpellSlot::GetSlotsWithId(1).at(0)->Click();
  Advance(2.6);  // a quarter of the potion's 10 s has run
  ASSERT_TRUE(platform::SpellSlot::GetSlotsWithId(1).at(0)->Cooldown()->IsOnCooldown());
  Draw();
  EXPECT_LT(Over(Corner(slot, false, true)).Light(), 0.6 * before);
  EXPECT_NEAR(Over(Corner(slot, true, false)).Light(), clearedBefore, 0.15 * clearedBefore);
  // The seconds left, in white over the middle of the slot.
  const SDL_Rect middle{static_cast<int>(slot.x + slot.w / 2) - 10,
                        static_cast<int>(slot.y + slot.h / 2) - 12, 20, 24};
  EXPECT_GT(Count(middle, [](Rgb p) { return p.r > 220 && p.g > 220 && p.b > 220; }), 15);
}

TEST_F(SpellUiFrameTest, TheSpellBookListsTheSpellsWithRankUpButtonsGreyedByGold) {
  // A point on the rank-up button of a row: two columns of rows, as the grid lays them out.
  const auto rowButton = [](int row) {
    return SDL_Point{120 + (row % 2) * (516 + 6) + 418 + 4, 82 + (row / 2) * (50 + 6) + 6};
  };
  Hud().SpellBookButtonPressed();
  ASSERT_TRUE(Hud().spellBookUIWindow->IsOpen());
  Draw();
  // Both rows: the slot with the spell's icon, and a greyed button (no gold).
  EXPECT_GT(Over({126, 90, 36, 30}).r, 1.5 * Over({126, 90, 36, 30}).b) << "potion icon in row 1";
  EXPECT_TRUE(Near(Pixel(rowButton(0).x, rowButton(0).y), {70, 70, 74}, 6));
  EXPECT_TRUE(Near(Pixel(rowButton(1).x, rowButton(1).y), {70, 70, 74}, 6));
  // Light text on the rows: names and descriptions.
  EXPECT_GT(Count({174, 84, 240, 44}, [](Rgb p) { return p.r > 180 && p.g > 150; }), 60);

  Hero().gold = 40;
  Hud().SpellBookButtonPressed();
  Hud().SpellBookButtonPressed();
  Draw();
  EXPECT_TRUE(Near(Pixel(rowButton(0).x, rowButton(0).y), {52, 74, 112}, 6));
}

}  // namespace
}  // namespace frontend
