/*
 * Draws widgets hung on world objects and reads canvas pixels back to check where they land, how
 * large they are and how they blend. The fixture's scene gets a camera, each test places an object
 * with a WorldSpace marker and a widget, draws, then samples the result. World y points up and
 * canvas y down, so expected rectangles flip the sign of y. Expected sky is asked for by row,
 * since it is compared at the height of the pixel read.
 */
#include <string>

#include "frontend/canvas_fixture.h"
#include "platform/camera.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/world_space.h"

namespace frontend {
namespace {

// The bounds of Reddish and Dark cannot both hold, so no pixel counts as ink and as outline;
// blended pixels between them may count as neither.
bool Reddish(Rgb p) {
  return p.r > 160 && p.g < 90 && p.b < 90;
}
bool Dark(Rgb p) {
  return p.r < 70 && p.g < 70 && p.b < 70;
}

// Widgets hung in the playfield, seen by a camera at the origin that shows 100 pixels per
// world unit, so world (0, 0) is canvas (640, 360).
class WorldWidgetTest : public CanvasTest {
 protected:
  void SetUp() override {
    // The size is half the height seen: 7.2 units over 720 pixels gives the 100 pixels per unit on
    // which the expected numbers rest.
    runtime.scene().CreateObject("Camera").AddComponent<platform::Camera>().orthographicSize = 3.6f;
  }
  platform::GameObject& Marked(platform::Vec3 at, float scale, float opacity = 1) {
    platform::GameObject& object = runtime.scene().CreateObject("Floating");
    object.SetPosition(at);
    auto& space = object.AddComponent<platform::WorldSpace>();
    space.scale = scale;
    space.opacity = opacity;
    return object;
  }
  // A full green bar on the object; its canvas x and y say 100, 100, which must not count.
  static platform::ProgressBar& AddBar(platform::GameObject& object, float w, float h) {
    // Static and given its object, so it serves objects of other runtimes than the fixture's. A
    // fill amount of 1 paints the whole rect, which lets the tests find the bar's edges by its
    // green.
    auto& bar = object.AddComponent<platform::ProgressBar>();
    bar.rect = {100, 100, w, h};
    bar.fill = {0, 1, 0, 1};
    bar.fillAmount = 1;
    return bar;
  }
  static platform::Label& AddLabel(platform::GameObject& object, float size) {
    auto& label = object.AddComponent<platform::Label>();
    // At scale 1 this is 400 × 100 pixels, so around the origin it covers the canvas from (440,
    // 310), the box the label tests count in.
    label.rect = {0, 0, 4, 1};
    label.text = "HHHH";
    label.fontSize = size;
    label.color = {1, 0, 0, 1};
    label.align = platform::TextAlign::kCenter;
    return label;
  }
};

TEST_F(WorldWidgetTest, ABarIsCentredOnItsObjectAtWorldSizeTimesScale) {
  struct Case {
    platform::Vec3 at;
    float w, h, scale;
    SDL_Rect expected;
  };
  // First case: centre (640 + 200, 360 - 100) = (840, 260), size 140 × 20, so the corner is (770,
  // 250). In the third, 40 × 0.01 × 100 gives 40 pixels.
  const Case cases[] = {
      {{2, 1, 0}, 1.4f, 0.2f, 1, {770, 250, 140, 20}},
      {{-1, -0.5f, 0}, 0.5f, 0.1f, 2, {490, 400, 100, 20}},
      {{0, 0, 0}, 40, 40, 0.01f, {620, 340, 40, 40}},
  };
  for (const Case& c : cases) {
    // A runtime per case keeps the bars of earlier cases out of the picture. It needs its own
    // camera, as SetUp equips the fixture's runtime alone.
    platform::Runtime fresh;
    fresh.scene().CreateObject("Camera").AddComponent<platform::Camera>().orthographicSize = 3.6f;
    platform::GameObject& object = fresh.scene().CreateObject("Floating");
    object.SetPosition(c.at);
    object.AddComponent<platform::WorldSpace>().scale = c.scale;
    AddBar(object, c.w, c.h);
    renderer.Draw(fresh.scene());
    const SDL_Rect& r = c.expected;
    const int midY = r.y + r.h / 2;
    const int midX = r.x + r.w / 2;
    // Samples lie two or three pixels from the edges, to stay off pixels blended at the border.
    // For the first case x = 772 and 907 must be green, 768 and 911 sky.
    EXPECT_TRUE(Near(Pixel(r.x + 2, midY), kGreen)) << r.x;
    EXPECT_TRUE(Near(Pixel(r.x + r.w - 3, midY), kGreen)) << r.x;
    EXPECT_TRUE(Near(Pixel(midX, r.y + 2), kGreen)) << r.x;
    EXPECT_TRUE(Near(Pixel(midX, r.y + r.h - 3), kGreen)) << r.x;
    EXPECT_TRUE(Near(Pixel(r.x - 2, midY), SkyAt(midY))) << r.x;
    EXPECT_TRUE(Near(Pixel(r.x + r.w + 1, midY), SkyAt(midY))) << r.x;
    EXPECT_TRUE(Near(Pixel(midX, r.y - 2), SkyAt(r.y - 2))) << r.x;
    EXPECT_TRUE(Near(Pixel(midX, r.y + r.h + 1), SkyAt(r.y + r.h + 1))) << r.x;
    // Not also drawn at its rect's canvas position.
    EXPECT_TRUE(Near(Pixel(110, 110), SkyAt(110))) << r.x;
  }
}

TEST_F(WorldWidgetTest, AWidgetBelowTheMarkerIsCentredOnItsOwnObject) {
  platform::GameObject& marker = Marked({0, 0, 0}, 2);
  platform::GameObject& child = runtime.scene().CreateObject("Bar", "Untagged", &marker);
  // The marker's scale of 2 enlarges the bar but not this offset: the centre is one unit, not two,
  // right of the origin.
  child.SetPosition({1, 0, 0});
  AddBar(child, 0.5f, 0.5f);  // 100 × 100 pixels around (740, 360)
  Draw();
  EXPECT_TRUE(Near(Pixel(693, 313), kGreen));
  EXPECT_TRUE(Near(Pixel(786, 406), kGreen));
  // The marker's own place stays empty, so the bar was not drawn around the object that carries
  // the scale.
  EXPECT_TRUE(Near(Pixel(640, 360), SkyAt(360)));
}

TEST_F(WorldWidgetTest, OpacityMultipliesTheAlphaOfWhatTheWidgetDraws) {
  platform::GameObject& object = Marked({0, 0, 0}, 1, 0.5f);
  auto& image = object.AddComponent<platform::Image>();
  image.rect = {0, 0, 1, 1};
  image.color = {0, 1, 0, 1};
  Draw();
  const Rgb sky = SkyAt(360);
  // Opaque green at opacity 0.5 is an even mix with the sky, so red and blue halve and green goes
  // halfway to 255.
  EXPECT_TRUE(Near(Pixel(640, 360), {sky.r / 2, (sky.g + 255) / 2, sky.b / 2}));
  object.GetComponent<platform::WorldSpace>()->opacity = 0;
  // The label joins the image on the same object. At opacity 0 neither its letters nor their dark
  // outline may leave a pixel.
  AddLabel(object, 0.5f);
  Draw();
  EXPECT_EQ(Count({440, 310, 400, 100}, [](Rgb p) { return Reddish(p) || Dark(p); }), 0);
}

TEST_F(WorldWidgetTest, LabelsTakeTheirFontSizeInWorldUnitsAndAreOutlinedDark) {
  const SDL_Rect box{440, 310, 400, 100};
  platform::Label& label = AddLabel(Marked({0, 0, 0}, 1), 0.25f);
  Draw();
  const int smallInk = Count(box, Reddish);
  label.fontSize = 0.5f;  // 50 pixels
  Draw();
  const int largeInk = Count(box, Reddish);
  EXPECT_GT(smallInk, 200);
  // Twice the font size covers about four times the area; asking for three leaves room for blended
  // edges.
  EXPECT_GT(largeInk, 3 * smallInk);
  EXPECT_GT(Count(box, Dark), 300);

  // The same text on the canvas is not outlined.
  platform::Runtime flat;
  auto& canvasLabel = flat.scene().CreateObject("Label").AddComponent<platform::Label>();
  // Without a WorldSpace the rect and font size are pixels: the same box, and 50 for the 0.5 units
  // above.
  canvasLabel.rect = {440, 310, 400, 100};
  canvasLabel.text = "HHHH";
  canvasLabel.fontSize = 50;
  canvasLabel.color = {1, 0, 0, 1};
  renderer.Draw(flat.scene());
  // Proves that the text was drawn, so that the zero count of dark pixels below means no outline
  // and not an empty canvas.
  EXPECT_GT(Count(box, Reddish), 3 * smallInk);
  EXPECT_EQ(Count(box, Dark), 0);
}

}  // namespace
}  // namespace frontend
