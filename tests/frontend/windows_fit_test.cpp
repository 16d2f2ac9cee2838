#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/canvas_fixture.h"
#include "frontend/fonts.h"
#include "frontend/screenshot.h"
#include "frontend/text_layout.h"
#include "game/fight_scene.h"
#include "platform/display_options.h"
#include "platform/files.h"
#include "platform/widgets/widget_input.h"
#include "ui/npc.h"

namespace frontend {
namespace {

using platform::GameObject;

// The real scene drawn offscreen, with the game's windows opened one after another.
class WindowsFit : public testing_support::FightScene {
 protected:
  void SetUp() override {
    platform::DisplayOptions::Current() = {};
    FightScene::SetUp();
    lootWindowCloser->enabled = false;
    ASSERT_TRUE(canvas.ready());
  }
  void TearDown() override {
    platform::DisplayOptions::Current() = {};
    FightScene::TearDown();
  }

  // Names of shown widgets that leave the canvas, and of labels and buttons whose text,
  // laid out as the frontend lays it out, is wider or taller than their rectangle.
  std::vector<std::string> Misfits() {
    std::vector<std::string> misfits;
    for (const platform::Widget* widget : platform::ShownWidgets(runtime.scene())) {
      const platform::Rect& r = widget->rect;
      const std::string name = widget->gameObject().name();
      if (r.x < 0 || r.y < 0 || r.x + r.w > 1280 || r.y + r.h > 720) {
        misfits.push_back(name + " is off the screen");
      }
      std::vector<platform::TextRun> runs;
      float size = 0;
      if (const auto* label = dynamic_cast<const platform::Label*>(widget)) {
        runs = label->Runs();
        size = label->fontSize;
      } else if (const auto* button = dynamic_cast<const platform::Button*>(widget)) {
        runs = platform::ParseRichText(button->caption, {});
        size = std::min(26.0f, r.h / 2);
      }
      if (runs.empty()) continue;
      int width = 0;
      int height = 0;
      for (const TextLine& line : LayOutText(runs, size, static_cast<int>(r.w), fonts)) {
        width = std::max(width, line.width);
        height += line.height;
      }
      if (width > r.w + 1 || height > r.h + 1) {
        misfits.push_back(name + " text \"" + runs.front().text + "\" overflows");
      }
    }
    return misfits;
  }

  // Draws the frame, checks it and keeps a picture of it beside the test's data.
  void ExpectFits(const std::string& what) {
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(Misfits(), std::vector<std::string>{}) << what;
    renderer.Draw(runtime.scene());
    EXPECT_TRUE(SaveScreenshot(runtime.scene(), platform::DataDirectory::Get() / (what + ".png")));
  }

  ui::UIHandler& Hud() { return *game::Locator::GetUIHandler(); }

  Fonts fonts;
  OffscreenCanvas canvas;
  Renderer renderer{canvas.renderer()};
};

TEST_F(WindowsFit, TheGreetingTheMenuTheSettingsAndTheSheetKeepTheirTextInside) {
  Advance(2);  // the elder speaks
  GameObject* dialog = runtime.scene().FindByName("GreetingDialog");
  ASSERT_NE(dialog, nullptr);
  for (int page = 0; page < 4; ++page) {
    ExpectFits("greeting-" + std::to_string(page));
    dialog->Find("NextButton")->GetComponent<platform::Button>()->Press();
  }
  Game().NewGame();
  Advance(3.1);
  ExpectFits("fight");
  Hud().InventoryButtonPressed();
  ExpectFits("character-sheet");
  Hud().InventoryButtonPressed();
  Hud().GameMenuButtonPressed();
  ExpectFits("game-menu");
  Hud()
      .gameMenuUIWindow->gameObject()
      .Find("SettingsButton")
      ->GetComponent<platform::Button>()
      ->Press();
  ExpectFits("settings");
}

TEST_F(WindowsFit, QualityLettersMarkTheBagSlots) {
  platform::DisplayOptions::Current().qualityMarks = true;
  Game().NewGame();
  Advance(3.1);
  Hud().InventoryButtonPressed();
  runtime.Frame(1.0 / 60);
  // The worn sword's slot: a dark tab with the quality's letter in its lower right.
  const platform::Widget* sword = platform::WidgetInput::HitTest(runtime.scene(), 322, 206);
  ASSERT_NE(sword, nullptr);
  const SDL_Rect tab{static_cast<int>(sword->rect.x + sword->rect.w) - 23,
                     static_cast<int>(sword->rect.y + sword->rect.h) - 23, 20, 20};
  renderer.Draw(runtime.scene());
  const int dark = CountPixels(canvas.surface(), tab, [](Rgb c) { return c.r + c.g + c.b < 60; });
  const int lit = CountPixels(canvas.surface(), tab, [](Rgb c) { return c.r + c.g + c.b > 300; });
  EXPECT_GT(dark, 100);
  EXPECT_GT(lit, 10) << "the letter";
  platform::DisplayOptions::Current().qualityMarks = false;
  renderer.Draw(runtime.scene());
  EXPECT_LT(CountPixels(canvas.surface(), tab, [](Rgb c) { return c.r + c.g + c.b < 60; }), dark);
}

}  // namespace
}  // namespace frontend
