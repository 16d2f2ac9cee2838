#include "platform/widgets/ui_scale.h"

#include <gtest/gtest.h>

#include "platform/display_options.h"
#include "platform/runtime.h"
#include "platform/widgets/button.h"
#include "platform/widgets/tooltip_panel.h"
#include "platform/widgets/widget_input.h"
#include "platform/widgets/window.h"

namespace platform {
namespace {

class UiScaleTest : public testing::Test {
 protected:
  void TearDown() override { DisplayOptions::Current() = {}; }

  // A window with a button in its middle, as one scale group.
  Button& WindowWithButton(Rect area, const std::string& shared = "") {
    GameObject& object = runtime.scene().CreateObject("window");
    object.AddComponent<ScaleGroup>().shared = shared;
    object.AddComponent<Window>().rect = area;
    auto& button =
        runtime.scene().CreateObject("button", "Untagged", &object).AddComponent<Button>();
    button.rect = {area.x + area.w / 2 - 20, area.y + area.h / 2 - 10, 40, 20};
    button.layer = 1;
    return button;
  }

  Runtime runtime;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.w, expected.w, 0.01f);
  EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

// A group keeps its place: centred stays centred, at an edge stays at that edge, and it
// grows only as far as the canvas holds it with its margin.
TEST_F(UiScaleTest, AWindowKeepsItsPlaceAndGrowsOnlyAsFarAsTheCanvasHoldsIt) {
  const struct {
    Rect area;
    float uiScale;
    Rect screen;
  } cases[] = {
      {{440, 160, 400, 400}, 1.5f, {340, 60, 600, 600}},        // centred
      {{440, 160, 400, 400}, 0.75f, {490, 210, 300, 300}},      // centred, smaller
      {{0, 0, 200, 100}, 1.5f, {0, 0, 300, 150}},               // top-left corner
      {{1080, 620, 200, 100}, 1.5f, {980, 570, 300, 150}},      // bottom-right corner
      {{100, 20, 1080, 576}, 1.5f, {8, 6.37f, 1264, 674.13f}},  // as wide as it may grow
      {{0, 0, 1280, 720}, 1.5f, {0, 0, 1280, 720}},             // fills the canvas: kept
      {{0, 0, 1280, 720}, 0.75f, {160, 90, 960, 540}},
  };
  for (const auto& c : cases) {
    Runtime fresh;
    GameObject& object = fresh.scene().CreateObject("window");
    object.AddComponent<ScaleGroup>();
    auto& window = object.AddComponent<Window>();
    window.rect = c.area;
    SCOPED_TRACE(testing::Message() << c.area.x << "," << c.area.y << " at " << c.uiScale);
    ExpectRect(UiScaling(fresh.scene(), c.uiScale).ScreenRect(window), c.screen);
  }
}

// Drawing and hit tests read the same rect: at 150 % the button answers where it is drawn
// and no longer where it was laid out.
TEST_F(UiScaleTest, APressHitsAButtonWhereTheScaleDrawsIt) {
  Button& button = WindowWithButton({0, 0, 400, 200});
  DisplayOptions::Current().uiScale = 1.5f;
  const Rect drawn = UiScaling(runtime.scene()).ScreenRect(button);
  ExpectRect(drawn, {270, 135, 60, 30});
  EXPECT_EQ(WidgetInput::HitTest(runtime.scene(), 275, 140), &button);
  EXPECT_NE(WidgetInput::HitTest(runtime.scene(), 185, 95), &button) << "the laid-out place";
  DisplayOptions::Current().uiScale = 1;
  EXPECT_EQ(WidgetInput::HitTest(runtime.scene(), 185, 95), &button);
}

// Windows shown side by side share one box, so they grow together and never into each
// other; a widget added to a group later scales with it.
TEST_F(UiScaleTest, WindowsOfASharedGroupScaleAsOneAndLaterWidgetsFollowThem) {
  Button& left = WindowWithButton({40, 110, 340, 400}, "side by side");
  Button& right = WindowWithButton({900, 110, 340, 400}, "side by side");
  const UiScaling scaling(runtime.scene(), 1.5f);
  const float scale = scaling.ScaleOf(left);
  EXPECT_FLOAT_EQ(scale, scaling.ScaleOf(right));
  EXPECT_NEAR(scale, 1264.0f / 1200, 1e-4f);
  EXPECT_LT(scaling.ScreenRect(left).x + scaling.ScreenRect(left).w, scaling.ScreenRect(right).x);

  auto& later = runtime.scene()
                    .CreateObject("row", "Untagged", right.gameObject().parent())
                    .AddComponent<Button>();
  later.rect = {920, 130, 40, 20};
  const UiScaling after(runtime.scene(), 1.5f);
  EXPECT_FLOAT_EQ(after.ScaleOf(later), scale);
}

// A tooltip is placed by the size it is drawn at, beside the widget as drawn, and stays
// on the canvas.
TEST_F(UiScaleTest, ATooltipIsPlacedBesideTheDrawnWidgetAtItsDrawnSize) {
  DisplayOptions::Current().uiScale = 1.5f;
  TooltipPanel& panel = TooltipPanel::Of(runtime.scene());
  panel.SetWidth(300);
  panel.AddLine("line", "");
  panel.ShowBeside({1000, 600, 60, 60});
  const Rect drawn = UiScaling(runtime.scene()).ScreenRect(panel);
  EXPECT_FLOAT_EQ(drawn.w, 450);
  EXPECT_LE(drawn.x + drawn.w, 1000) << "to the left, there is no room on the right";
  EXPECT_LE(drawn.y + drawn.h, 720);
}

}  // namespace
}  // namespace platform
