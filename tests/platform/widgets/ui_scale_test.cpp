#include "platform/widgets/ui_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// A HUD part held to a point of its box grows about that point only as far as its room
// holds it; one that keeps clear of another moves under (or over) it as far as the other
// has grown, and less far where its room ends.
TEST_F(UiScaleTest, HudPartsGrowAboutTheirAnchorAndKeepClearOfEachOther) {
  struct Part {
    const char* name;
    Rect area;
    Vec2 anchor;
    Rect room;
    std::vector<std::string> clearOf;
    bool upward = false;
    bool keepsClose = false;
  };
  const Part top{"top", {24, 24, 200, 40}, {0, 0}, {0, 0, 400, 200}, {}};
  const Part bottom{"bottom", {440, 620, 400, 80}, {0.5f, 1}, {0, 590, 1280, 130}, {}};
  const struct {
    const char* what;
    Part part;
    float uiScale;
    Rect screen;
  } cases[] = {
      {"held to its top-left corner", top, 1.5f, {24, 24, 300, 60}},
      {"smaller about the same corner", top, 0.75f, {24, 24, 150, 30}},
      {"its room holds it at 1.2",
       {"top", {24, 24, 300, 40}, {0, 0}, {0, 0, 392, 200}, {}},
       1.5f,
       {24, 24, 360, 48}},
      {"held to the middle of its bottom edge, as far as the road holds it",
       bottom,
       1.5f,
       {385, 598, 510, 102}},
      {"under the top part where it would overlap it",
       {"under", {100, 70, 100, 20}, {0.5f, 0}, {0, 0, 1280, 720}, {"top"}},
       1.5f,
       {75, 92, 150, 30}},
      {"where it stays clear, it keeps its place",
       {"under", {100, 70, 100, 20}, {0.5f, 0}, {0, 0, 1280, 720}, {"top"}},
       1,
       {100, 70, 100, 20}},
      {"kept close under it, it follows the top part up",
       {"under", {100, 70, 100, 20}, {0.5f, 0}, {0, 0, 1280, 720}, {"top"}, false, true},
       0.75f,
       {112.5f, 62, 75, 15}},
      {"grows less where its room ends under the top part",
       {"under", {100, 70, 100, 40}, {0.5f, 0}, {0, 0, 1280, 152}, {"top"}},
       1.5f,
       {85, 92, 130, 52}},
      {"over the bottom part, moved up",
       {"over", {540, 600, 200, 26}, {0.5f, 1}, {0, 0, 1280, 720}, {"bottom"}, true},
       1.5f,
       {490, 551, 300, 39}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Runtime fresh;
    std::vector<Part> parts{c.part};
    for (const Part& other : {top, bottom}) {
      if (other.name != std::string(c.part.name)) parts.push_back(other);
    }
    for (const Part& part : parts) {
      GameObject& object = fresh.scene().CreateObject(part.name);
      auto& group = object.AddComponent<ScaleGroup>();
      group.pivot = ScaleGroup::Pivot::kAnchor;
      group.anchor = part.anchor;
      group.room = part.room;
      group.clearOf = part.clearOf;
      group.clearUpward = part.upward;
      group.keepsClose = part.keepsClose;
      object.AddComponent<Button>().rect = part.area;
    }
    const GameObject* object = fresh.scene().FindByName(c.part.name);
    ASSERT_NE(object, nullptr);
    ExpectRect(UiScaling(fresh.scene(), c.uiScale).ScreenRect(*object->GetComponent<Button>()),
               c.screen);
  }
}

// While a window drawn above a HUD part overlaps it, the part is neither drawn nor hit;
// a window under it, or one beside it, leaves it be.
TEST_F(UiScaleTest, AHudPartStepsBackWhileAWindowAboveItCoversIt) {
  GameObject& hud = runtime.scene().CreateObject("bars");
  hud.AddComponent<ScaleGroup>().stepsBackForWindows = true;
  auto& bar = hud.AddComponent<Button>();
  bar.rect = {24, 24, 200, 40};
  bar.layer = 1;
  Button& inWindow = WindowWithButton({300, 40, 400, 300});
  auto& window = *inWindow.gameObject().parent()->GetComponent<Window>();
  window.layer = 5;
  const struct {
    const char* what;
    float uiScale;
    int layer;
    bool steppedBack;
  } cases[] = {
      {"beside the window", 1, 5, false},
      {"grown under the window", 1.5f, 5, true},
      {"the window drawn under it", 1.5f, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DisplayOptions::Current().uiScale = c.uiScale;
    window.layer = c.layer;
    const std::vector<Widget*> shown = ShownWidgets(runtime.scene());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), &bar) == shown.end(), c.steppedBack);
    const Rect drawn = UiScaling(runtime.scene()).ScreenRect(bar);
    EXPECT_EQ(WidgetInput::HitTest(runtime.scene(), drawn.x + 2, drawn.y + 2) == &bar,
              !c.steppedBack);
  }
}

}  // namespace
}  // namespace platform
