/*
 * Places widgets in a scene, draws them and checks the result by single pixels or by counting
 * pixels of a colour in a rectangle. Labels are drawn in red, so the count of reddish pixels
 * measures their ink without depending on exact glyph shapes. Changes to a widget show only after
 * the next Draw, so tests that compare two states read the first pixels before they draw again.
 * Sample points are chosen from the widget rectangles, which makes the two change together.
 */
#include <string>

#include "frontend/canvas_fixture.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/tooltip_panel.h"
#include "platform/widgets/ui_layer.h"
#include "platform/widgets/window.h"

namespace frontend {
namespace {

// The bounds are wide enough for strong red but leave out the faint blended edges of letters and
// the sky.
bool Reddish(Rgb p) {
  return p.r > 160 && p.g < 90 && p.b < 90;
}
bool Greenish(Rgb p) {
  return p.g > 160 && p.r < 90 && p.b < 90;
}

// Widgets on objects of the scene, drawn on the canvas.
class WidgetTest : public CanvasTest {
 protected:
  template <class T>
  T& AddWidget(platform::Rect rect, platform::GameObject* parent = nullptr) {
    // The parent matters to the tests that hide a window or a layer, since its children must
    // vanish with it.
    T& widget = runtime.scene().CreateObject("Widget", "Untagged", parent).AddComponent<T>();
    widget.rect = rect;
    return widget;
  }
  platform::Label& AddLabel(std::string text, platform::Rect rect,
                            platform::GameObject* parent = nullptr) {
    auto& label = AddWidget<platform::Label>(rect, parent);
    label.text = std::move(text);
    // Pure red at a large size gives the colour tests plenty of pixels to count.
    label.color = {1, 0, 0, 1};
    label.fontSize = 40;
    return label;
  }
};

TEST_F(WidgetTest, AProgressBarIsFilledFromTheLeftByItsAmount) {
  auto& bar = AddWidget<platform::ProgressBar>({340, 500, 600, 28});
  bar.fill = {0, 1, 0, 1};
  bar.background = {0, 0, 1, 1};
  bar.fillAmount = 0.5f;
  Draw();
  // The bar spans x 340 to 940, so half of it ends at 640. The samples at 630 and 650 stand 10
  // pixels to either side of that edge.
  EXPECT_TRUE(Near(Pixel(400, 514), kGreen));
  EXPECT_TRUE(Near(Pixel(630, 514), kGreen));
  EXPECT_TRUE(Near(Pixel(650, 514), kBlue));
  EXPECT_TRUE(Near(Pixel(900, 514), kBlue));

  bar.fillAmount = 3;  // out of range: a full bar, nothing drawn outside it
  Draw();
  EXPECT_TRUE(Near(Pixel(930, 514), kGreen));
  // This point is 5 pixels beyond the bar's right end, where an amount of 3 would spill if it were
  // not limited.
  EXPECT_TRUE(Near(Pixel(945, 514), SkyAt(514)));
}

TEST_F(WidgetTest, LabelTextLandsWhereItsAlignmentSays) {
  struct Case {
    platform::TextAlign align;
    SDL_Rect inked;
    SDL_Rect blank;
  };
  // The label spans x 100 to 600. Each alignment must put ink in its own part and leave the
  // opposite part empty; for the centred text the inked part is 150 pixels around x 350.
  const Case cases[] = {
      {platform::TextAlign::kLeft, {100, 100, 150, 80}, {450, 100, 150, 80}},
      {platform::TextAlign::kCenter, {275, 100, 150, 80}, {100, 100, 100, 80}},
      {platform::TextAlign::kRight, {450, 100, 150, 80}, {100, 100, 150, 80}},
  };
  auto& label = AddLabel("HHHH", {100, 100, 500, 80});
  for (const Case& c : cases) {
    label.align = c.align;
    Draw();
    EXPECT_GT(Count(c.inked, Reddish), 200) << static_cast<int>(c.align);
    EXPECT_EQ(Count(c.blank, Reddish), 0) << static_cast<int>(c.align);
  }
  // Centred vertically: nothing in the top and bottom strips of the rectangle.
  EXPECT_EQ(Count({100, 100, 500, 12}, Reddish), 0);
  EXPECT_EQ(Count({100, 168, 500, 12}, Reddish), 0);
}

TEST_F(WidgetTest, RichTextRunsKeepTheirColour) {
  AddLabel("<color=#00FF00>HHH</color> HHH", {100, 100, 600, 80});
  Draw();
  // The first 90 pixels hold green text alone. The red count starts at 220, leaving a gap so that
  // the exact width of the green run does not matter.
  EXPECT_GT(Count({100, 100, 90, 80}, Greenish), 100);
  EXPECT_EQ(Count({100, 100, 90, 80}, Reddish), 0);
  EXPECT_GT(Count({220, 100, 200, 80}, Reddish), 100);
}

TEST_F(WidgetTest, BoldTextCarriesMoreInk) {
  auto& label = AddLabel("HHHH", {100, 100, 600, 80});
  Draw();
  const int regular = Count({100, 100, 600, 80}, Reddish);
  label.text = "<b>HHHH</b>";
  Draw();
  const int bold = Count({100, 100, 600, 80}, Reddish);
  // Bold must add more than a quarter to the ink, which is clearly beyond slight drawing
  // differences.
  EXPECT_GT(bold, regular * 5 / 4);
  label.text = "HHHH";
  label.bold = true;
  Draw();
  // The tag and the label's own flag must lead to the same drawing, so the counts are equal and
  // not merely close.
  EXPECT_EQ(Count({100, 100, 600, 80}, Reddish), bold);
}

TEST_F(WidgetTest, LongTextWrapsAtSpacesAndNewlinesStartLines) {
  auto& label = AddLabel("HH HH HH HH", {100, 100, 80, 400});
  label.fontSize = 30;
  Draw();
  auto rowsWithInk = [this] {
    int rows = 0;
    // Each row is checked over 400 pixels, well past the label's width of 80, so ink outside the
    // rectangle would be counted as well.
    for (int y = 100; y < 500; ++y) rows += Count({100, y, 400, 1}, Reddish) > 0 ? 1 : 0;
    return rows;
  };
  const int wrapped = rowsWithInk();
  EXPECT_EQ(Count({180, 100, 300, 400}, Reddish), 0) << "text ran past the right edge";
  label.text = "HH";
  Draw();
  const int oneLine = rowsWithInk();
  // Ink rows are compared with those of a single line, so the test needs no line height. Three
  // times as many means that the four words fill at least three lines.
  EXPECT_GE(wrapped, 3 * oneLine);
  label.text = "HH\nHH";
  Draw();
  EXPECT_GE(rowsWithInk(), 2 * oneLine);
}

TEST_F(WidgetTest, MissingFontsAreReportedOnceAndTheRestIsDrawn) {
  // A second renderer draws on the same canvas, so the fixture's own fonts stay untouched.
  Renderer withoutFonts(canvas.renderer(), "/nonexistent-font-folder");
  AddLabel("HHHH", {100, 100, 500, 80});
  auto& bar = AddWidget<platform::ProgressBar>({100, 300, 200, 20});
  bar.fill = {0, 1, 0, 1};
  bar.fillAmount = 1;
  platform::Log::BeginCapture();
  withoutFonts.Draw(runtime.scene());
  // The second draw meets the same missing font again and must not add a line to the log.
  withoutFonts.Draw(runtime.scene());
  const auto lines = platform::Log::EndCapture();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Could not open the font"), std::string::npos);
  EXPECT_EQ(Count({100, 100, 500, 80}, Reddish), 0);
  EXPECT_TRUE(Near(Pixel(200, 310), kGreen));
}

TEST_F(WidgetTest, ButtonsLightUpWhenHoveredAndGreyOutWhenNotInteractable) {
  auto& button = AddWidget<platform::Button>({500, 300, 200, 60});
  Draw();
  const Rgb idle = Pixel(510, 310);
  // The argument names the widget under the pointer, so no input event is needed. The sample lies
  // 10 pixels inside the corner, clear of the middle where a caption goes.
  Draw(&button);
  const Rgb hovered = Pixel(510, 310);
  EXPECT_GT(hovered.r + hovered.g + hovered.b, idle.r + idle.g + idle.b + 30);
  button.interactable = false;
  // The button is still hovered, so this also shows that being disabled wins over the highlight.
  // Grey is recognised by red and blue being nearly equal.
  Draw(&button);
  const Rgb greyed = Pixel(510, 310);
  EXPECT_LE(std::abs(greyed.r - greyed.b), 8);
  EXPECT_FALSE(Near(greyed, idle, 10));
}

TEST_F(WidgetTest, AButtonShowsItsCaptionInTheMiddle) {
  auto& button = AddWidget<platform::Button>({500, 300, 200, 60});
  Draw();
  // Read before there is a caption, because letters will cover this point later. The last check
  // compares it with a point at the same height near the left edge.
  const Rgb face = Pixel(600, 330);
  auto light = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 180; };
  EXPECT_EQ(Count({500, 300, 200, 60}, light), 0);
  button.caption = "OK";
  Draw();
  EXPECT_GT(Count({560, 310, 80, 40}, light), 30);
  EXPECT_TRUE(Near(Pixel(510, 330), face));
}

TEST_F(WidgetTest, AWindowIsAPanelAndHidingItHidesWhatIsInIt) {
  auto& window = AddWidget<platform::Window>({200, 100, 400, 300});
  // The label hangs on the window's object and is never hidden directly, so its disappearance can
  // only come from its parent.
  AddLabel("HHHH", {220, 120, 360, 80}, &window.gameObject());
  Draw();
  // A point inside the window but below the label, which ends at y 200, so no letter can disturb
  // it.
  const Rgb panel = Pixel(400, 350);
  EXPECT_LT(panel.r + panel.g + panel.b, 150) << "a dark panel over the sky";
  EXPECT_GT(Count({220, 120, 360, 80}, Reddish), 200);
  window.Hide();
  Draw();
  EXPECT_TRUE(Near(Pixel(400, 350), SkyAt(350)));
  EXPECT_EQ(Count({220, 120, 360, 80}, Reddish), 0);
}

TEST_F(WidgetTest, AUILayerThatIsOffHidesItsWidgets) {
  platform::GameObject& hud = runtime.scene().CreateObject("Hud");
  auto& layer = hud.AddComponent<platform::UILayer>();
  AddWidget<platform::Image>({100, 100, 50, 50}, &hud).color = {0, 1, 0, 1};
  Draw();
  EXPECT_TRUE(Near(Pixel(120, 120), kGreen));
  // Neither the image nor its object is touched; switching off the layer above it must be enough.
  layer.SetOn(false);
  Draw();
  EXPECT_TRUE(Near(Pixel(120, 120), SkyAt(120)));
}

TEST_F(WidgetTest, HigherLayersAreDrawnOnTopWhateverTheCreationOrder) {
  auto& top = AddWidget<platform::Image>({100, 100, 50, 50});
  top.color = {1, 0, 0, 1};
  // The red image is made first, so creation order alone would leave the green one on top.
  top.layer = 2;
  AddWidget<platform::Image>({100, 100, 50, 50}).color = {0, 1, 0, 1};
  Draw();
  EXPECT_TRUE(Near(Pixel(120, 120), kRed));
}

// A tooltip is solid: what lies under it, bright or dark, does not show through its text.
TEST_F(WidgetTest, ATooltipHidesWhatLiesUnderIt) {
  // White and black meet at x 200 and the tooltip lies across both. If it let anything through,
  // the two samples would differ, and a tolerance of zero catches the slightest trace.
  AddWidget<platform::Image>({100, 100, 100, 100}).color = {1, 1, 1, 1};
  AddWidget<platform::Image>({200, 100, 100, 100}).color = {0, 0, 0, 1};
  platform::TooltipPanel& panel = platform::TooltipPanel::Of(runtime.scene());
  panel.rect = {80, 80, 240, 140};
  panel.layer = 5;
  // The panel is shown by hand, since no pointer rests on a widget here.
  panel.gameObject().SetActive(true);
  Draw();
  EXPECT_TRUE(Near(Pixel(150, 150), Pixel(250, 150), 0));
}

}  // namespace
}  // namespace frontend
