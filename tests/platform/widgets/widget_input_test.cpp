/*
 * Tests how pointer events find their widget and when they become a click. Buttons made by the
 * fixture add themselves to one shared list when clicked, so a test can check both which buttons
 * ran and in what order. The pointer is driven through press, move and release on a WidgetInput,
 * which remembers the hovered and the pressed widget between calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget_input.h"
#include "platform/widgets/window.h"

namespace platform {
namespace {

class WidgetInputTest : public testing::Test {
 protected:
  Button& MakeButton(Rect rect, int layer = 0, GameObject* parent = nullptr) {
    Button& button = scene.CreateObject("Button", "Untagged", parent).AddComponent<Button>();
    button.rect = rect;
    button.layer = layer;
    // The callback refers to the button and to this fixture, so both must be alive whenever the
    // button is pressed.
    button.onClick.Add([this, &button] { clicked.push_back(&button); });
    return button;
  }

  // Sends no move first, so a click must work without the pointer having hovered over the widget.
  void Click(float x, float y) {
    input.PointerPressed(scene, x, y);
    input.PointerReleased(scene, x, y);
  }

  Runtime runtime;
  Scene& scene = runtime.scene();
  WidgetInput input;
  std::vector<Button*> clicked;
};

TEST_F(WidgetInputTest, ShownWidgetsAreOrderedByLayerThenCreation) {
  Label& top = scene.CreateObject("Top").AddComponent<Label>();
  top.layer = 2;
  GameObject& panel = scene.CreateObject("Panel");
  Image& first = panel.AddComponent<Image>();
  Label& hidden = scene.CreateObject("Hidden").AddComponent<Label>();
  hidden.enabled = false;
  Image& later = panel.AddComponent<Image>();

  // The order runs from back to front: "Top" was created first but comes last because of its
  // layer. The disabled label is left out.
  EXPECT_EQ(ShownWidgets(scene), (std::vector<Widget*>{&first, &later, &top}));
}

TEST_F(WidgetInputTest, ClickGoesToTheTopMostWidgetUnderThePointer) {
  Button& high = MakeButton({0, 0, 100, 100}, 1);
  Button& low = MakeButton({50, 50, 100, 100}, 0);
  Button& sameLayerLater = MakeButton({80, 0, 100, 100}, 1);

  Click(60, 60);
  Click(90, 10);
  Click(120, 120);
  Click(500, 500);
  // (60, 60) lies in high and low, and the higher layer wins. (90, 10) lies in two buttons of
  // layer 1, and the later one wins. (120, 120) is only in low, and (500, 500) hits nothing and
  // adds no entry.
  EXPECT_EQ(clicked, (std::vector<Button*>{&high, &sameLayerLater, &low}));
}

TEST_F(WidgetInputTest, HiddenAndNonInteractableButtonsLetThePointerThrough) {
  Button& below = MakeButton({0, 0, 100, 100}, 0);
  Button& greyed = MakeButton({0, 0, 100, 100}, 1);
  Button& hidden = MakeButton({0, 0, 100, 100}, 2);
  greyed.interactable = false;
  hidden.gameObject().SetActive(false);

  EXPECT_EQ(WidgetInput::HitTest(scene, 10, 10), &below);
  Click(10, 10);
  EXPECT_EQ(clicked, (std::vector<Button*>{&below}));
}

TEST_F(WidgetInputTest, OpenWindowStopsClicksReachingWidgetsBehindIt) {
  Button& hudButton = MakeButton({0, 0, 100, 100}, 0);
  Window& window = scene.CreateObject("Inventory").AddComponent<Window>();
  window.rect = {0, 0, 400, 400};
  window.layer = 5;
  // Has the same layer as the window, so it lies above it only because it was created later.
  Button& close = MakeButton({0, 0, 20, 20}, 5, &window.gameObject());

  Click(50, 50);
  Click(10, 10);
  // The click at (50, 50) ends at the window itself, which covers the HUD button there; only the
  // one at (10, 10) finds a button.
  EXPECT_EQ(clicked, (std::vector<Button*>{&close}));

  window.Hide();
  Click(50, 50);
  EXPECT_EQ(clicked, (std::vector<Button*>{&close, &hudButton}));
}

TEST_F(WidgetInputTest, ClickNeedsPressAndReleaseOnTheSameWidget) {
  Button& a = MakeButton({0, 0, 100, 100});
  MakeButton({200, 0, 100, 100});

  input.PointerPressed(scene, 10, 10);
  // Neither button may run: the one pressed was left, and the one under the release was never
  // pressed. The next pair does the same with a press on empty space.
  EXPECT_EQ(input.PointerReleased(scene, 210, 10), nullptr);
  input.PointerPressed(scene, 500, 500);
  EXPECT_EQ(input.PointerReleased(scene, 10, 10), nullptr);
  EXPECT_TRUE(clicked.empty());

  input.PointerPressed(scene, 10, 10);
  EXPECT_EQ(input.PointerReleased(scene, 90, 90), &a);
  EXPECT_EQ(clicked, (std::vector<Button*>{&a}));
}

TEST_F(WidgetInputTest, HoverFollowsThePointerAndForgetsDestroyedWidgets) {
  Button& button = MakeButton({0, 0, 100, 100});

  input.PointerMoved(scene, 10, 10);
  EXPECT_EQ(input.hovered(), &button);
  input.PointerMoved(scene, 300, 10);
  EXPECT_EQ(input.hovered(), nullptr);

  input.PointerMoved(scene, 10, 10);
  input.PointerPressed(scene, 10, 10);
  scene.Destroy(button.gameObject());
  // The frame carries out the removal. Until then the input holds the button both as hovered and
  // as pressed, and it must drop both, or the release would reach a widget that no longer exists.
  runtime.Frame(0.1);
  EXPECT_EQ(input.hovered(), nullptr);
  EXPECT_EQ(input.PointerReleased(scene, 10, 10), nullptr);
  EXPECT_TRUE(clicked.empty());
}

}  // namespace
}  // namespace platform
