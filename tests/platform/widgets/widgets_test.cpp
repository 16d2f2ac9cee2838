/*
 * Tests windows, UI layers, buttons, labels and progress bars by calling them directly, without
 * pointer input. The thread through most of it is the difference between a widget's own state and
 * whether it is shown: a window can be open yet invisible, and a layer that is off hides widgets
 * whose components keep updating. The fixture logs show and hide events of its windows in one
 * list, and frames are run only where updates are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/window.h"

namespace platform {
namespace {

// Counts its updates, to see whether components under a widget keep running.
class UpdateCounter : public Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

class WidgetsTest : public testing::Test {
 protected:
  // The events carry no window name, so a test that checks them should make only one window.
  Window& MakeWindow(GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject("Window", "Untagged", parent);
    Window& window = object.AddComponent<Window>();
    window.onShow.Add([this] { events.push_back("show"); });
    window.onHide.Add([this] { events.push_back("hide"); });
    return window;
  }

  Runtime runtime;
  Scene& scene = runtime.scene();
  std::vector<std::string> events;
};

TEST_F(WidgetsTest, WindowRaisesShowAndHideOnlyWhenItsStateChanges) {
  Window& window = MakeWindow();
  // A new window starts open, which is why the Show() that follows must raise nothing.
  ASSERT_TRUE(window.IsOpen());

  window.Show();
  EXPECT_TRUE(events.empty());
  window.Hide();
  window.Hide();
  EXPECT_FALSE(window.IsOpen());
  EXPECT_FALSE(window.IsVisible());
  window.Toggle();
  EXPECT_TRUE(window.IsOpen());
  window.Toggle();
  window.Show();
  EXPECT_TRUE(window.IsOpen());
  // The second Hide() is silent like the first Show(). The rest gives one event each: hide, show
  // by Toggle(), hide by Toggle(), show.
  EXPECT_EQ(events, (std::vector<std::string>{"hide", "show", "hide", "show"}));
}

TEST_F(WidgetsTest, HiddenWindowHidesAndPausesWhatIsBelowIt) {
  Window& window = MakeWindow();
  GameObject& child = scene.CreateObject("Caption", "Untagged", &window.gameObject());
  Label& caption = child.AddComponent<Label>();
  auto& counter = child.AddComponent<UpdateCounter>();

  window.Hide();
  runtime.Frame(0.1);
  EXPECT_FALSE(caption.IsShown());
  // Hiding makes the objects below inactive as well, so their components get no update. A layer
  // that is off behaves differently, as a later test shows.
  EXPECT_EQ(counter.updates, 0);

  window.Show();
  runtime.Frame(0.1);
  EXPECT_TRUE(caption.IsShown());
  EXPECT_EQ(counter.updates, 1);
}

TEST_F(WidgetsTest, WindowIsOpenButNotVisibleUnderAnInactiveParentOrALayerThatIsOff) {
  GameObject& root = scene.CreateObject("Hud");
  UILayer& layer = root.AddComponent<UILayer>();
  Window& window = MakeWindow(&root);

  layer.SetOn(false);
  // IsOpen() tells only what the window itself was set to, while IsVisible() also depends on the
  // layer and on the objects above it.
  EXPECT_TRUE(window.IsOpen());
  EXPECT_FALSE(window.IsVisible());

  layer.SetOn(true);
  root.SetActive(false);
  EXPECT_TRUE(window.IsOpen());
  EXPECT_FALSE(window.IsVisible());

  root.SetActive(true);
  EXPECT_TRUE(window.IsVisible());
}

TEST_F(WidgetsTest, LayerThatIsOffHidesItsWidgetsButKeepsTheirComponentsRunning) {
  GameObject& menu = scene.CreateObject("StartMenu");
  UILayer& layer = menu.AddComponent<UILayer>();
  Label& title = menu.AddComponent<Label>();
  GameObject& row = scene.CreateObject("Row", "Untagged", &menu);
  // Two levels below the layer, so the search for a layer has to go past the direct parent. The
  // title sits on the layer's own object and must be covered too.
  GameObject& cell = scene.CreateObject("Cell", "Untagged", &row);
  Button& play = cell.AddComponent<Button>();
  auto& counter = cell.AddComponent<UpdateCounter>();
  Label& outside = scene.CreateObject("Outside").AddComponent<Label>();

  layer.SetOn(false);
  runtime.Frame(0.1);
  EXPECT_FALSE(layer.IsOn());
  EXPECT_FALSE(title.IsShown());
  EXPECT_FALSE(play.IsShown());
  EXPECT_TRUE(outside.IsShown());
  EXPECT_TRUE(cell.ActiveInHierarchy());
  // The cell stays active, so its counter ran in the frame although its button was hidden.
  EXPECT_EQ(counter.updates, 1);

  layer.SetOn(true);
  EXPECT_TRUE(title.IsShown());
  EXPECT_TRUE(play.IsShown());
}

TEST_F(WidgetsTest, AWindowFitsItsHeightToItsBodyTextAndMovesWhatIsBelow) {
  Window& window = MakeWindow();
  window.rect = {100, 100, 300, 400};
  const auto child = [this, &window](const char* name, Rect rect) -> Widget& {
    Label& widget =
        scene.CreateObject(name, "Untagged", &window.gameObject()).AddComponent<Label>();
    widget.rect = rect;
    return widget;
  };
  // The cast is valid because the helper creates nothing but labels.
  Label& body = static_cast<Label&>(child("Body", {110, 150, 280, 250}));
  body.fontSize = 20;
  // Starts level with the top of the body and not under its end, so it must stay where it is
  // although it overlaps the body.
  Widget& beside = child("Beside", {300, 150, 80, 30});
  // The body ends at 150 + 250 = 400, so this sits 20 below it, and 30 remain from its end at 470
  // to the window's at 500. Both distances must survive each fit.
  Widget& below = child("Below", {110, 420, 100, 50});
  struct Case {
    const char* text;
    float height;  // without a frontend: 1.2 × 20 per line, 25 letters to a line of 280, and 8 % +
                   // 2 of room
  };
  // Three lines give 72 × 1.08 + 2 = 79.76, rounded up to 80; the blank lines at the end do not
  // count. The tagged text has 30 letters without its tags and so takes two lines. Each case
  // starts from the result of the one before, so the window has to shrink and to grow again.
  for (const Case c : {Case{"one\ntwo\nthree\n\n", 80}, Case{"one", 28},
                       Case{"<b>a line that breaks once in two</b>", 54}, Case{"", 0}}) {
    body.text = c.text;
    window.FitToText(body);
    EXPECT_FLOAT_EQ(body.rect.h, c.height) << c.text;
    EXPECT_FLOAT_EQ(below.rect.y, 150 + c.height + 20) << c.text;
    EXPECT_FLOAT_EQ(window.rect.h, 50 + c.height + 20 + 50 + 30) << c.text;
    EXPECT_FLOAT_EQ(beside.rect.y, 150) << c.text;
  }
}

TEST_F(WidgetsTest, ButtonRunsItsCallbacksOnlyWhenInteractableAndShown) {
  struct Case {
    const char* name;
    bool interactable;
    bool objectActive;
    bool enabled;
    bool layerOn;
    bool runs;
  };
  // Apart from the first, each case turns off a single switch, so that every condition is shown to
  // block the press by itself.
  const Case cases[] = {
      {"ready", true, true, true, true, true},
      {"not interactable", false, true, true, true, false},
      {"object inactive", true, false, true, true, false},
      {"component disabled", true, true, false, true, false},
      {"layer off", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& root = scene.CreateObject("Layer");
    UILayer& layer = root.AddComponent<UILayer>();
    GameObject& object = scene.CreateObject("Button", "Untagged", &root);
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&clicks] { clicks += 1; });
    // Adding 1 and 10 makes 11 only if both callbacks ran exactly once.
    button.onClick.Add([&clicks] { clicks += 10; });

    button.interactable = c.interactable;
    object.SetActive(c.objectActive);
    button.enabled = c.enabled;
    layer.SetOn(c.layerOn);

    EXPECT_EQ(button.Press(), c.runs);
    EXPECT_EQ(clicks, c.runs ? 11 : 0);
  }
}

TEST_F(WidgetsTest, ButtonCallbackThatThrowsIsLoggedAndTheOthersStillRun) {
  Button& button = scene.CreateObject("Button").AddComponent<Button>();
  std::vector<std::string> order;
  button.onClick.Add([&order] { order.push_back("first"); });
  button.onClick.Add([] { throw std::runtime_error("no gold"); });
  button.onClick.Add([&order, &button] {
    order.push_back("third");
    // Adds to the list while it is being run. The new callback must wait for the next press, so
    // the first press leaves only "first" and "third".
    button.onClick.Add([&order] { order.push_back("added"); });
  });

  Log::BeginCapture();
  EXPECT_TRUE(button.Press());
  EXPECT_TRUE(Log::Contains("no gold"));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));

  // The callback throws on this press too, so the capture is ended only afterwards.
  button.Press();
  Log::EndCapture();
  EXPECT_EQ(order.back(), "added");
}

TEST_F(WidgetsTest, LabelRunsFollowTheRichTextFlag) {
  Label& label = scene.CreateObject("Label").AddComponent<Label>();
  label.color = {0.5f, 0.5f, 0.5f, 1};
  label.bold = true;
  label.text = "<color=red>3</color> lives";

  const TextStyle base{label.color, true, false, 0};
  TextStyle red = base;
  red.color = {1, 0, 0, 1};
  // The tag replaces only the colour; the run keeps the label's bold, and the text after the
  // closing tag returns to the base style.
  EXPECT_EQ(label.Runs(), (std::vector<TextRun>{{"3", red}, {" lives", base}}));

  label.richText = false;
  // With rich text off, the tags are ordinary characters, so the whole text is one run. An empty
  // text gives no run at all, not an empty one.
  EXPECT_EQ(label.Runs(), (std::vector<TextRun>{{label.text, base}}));
  label.text.clear();
  EXPECT_TRUE(label.Runs().empty());
}

TEST(ProgressBarText, ThePercentIsWholeRoundedDownAndKeptWithinTheBar) {
  // 0.29f is stored slightly below 0.29, so rounding down the exact product would give 28, yet 29
  // is expected. NaN fails every comparison with the bounds and must still end as "0 %".
  const struct {
    float fill;
    const char* text;
  } cases[] = {{0, "0 %"},     {0.29f, "29 %"}, {0.999f, "99 %"},      {1, "100 %"},
               {-0.5f, "0 %"}, {1.5f, "100 %"}, {std::nanf(""), "0 %"}};
  for (const auto& c : cases) {
    ProgressBar bar;
    bar.fillAmount = c.fill;
    EXPECT_EQ(bar.PercentText(), c.text) << c.fill;
  }
}

}  // namespace
}  // namespace platform
