/*
 * Draws small scenes on an offscreen canvas of 1280 by 720 and compares single pixels with the
 * colours expected there. Objects get their look as JSON, and the expected pixels follow from the
 * default scale of 40 pixels per unit around the centre at 640, 360. Most tests fill the fixture's
 * runtime, while some build a second one so that no other objects get into the picture. The last
 * tests save a frame to disk and check the file or the reported failure.
 */
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frontend/canvas_fixture.h"
#include "frontend/screenshot.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/widgets/progress_bar.h"

namespace frontend {
namespace {

// Sizes are in world units. Looks hold colours from 0 to 1, so each channel is divided by 255.0; a
// plain 255 would be an integer division and lose every shade between.
nlohmann::json Box(float w, float h, Rgb c) {
  return {{"shape", "box"}, {"size", {w, h}}, {"color", {c.r / 255.0, c.g / 255.0, c.b / 255.0}}};
}

// Scene objects with box looks, drawn on the canvas.
class FrameTest : public CanvasTest {
 protected:
  platform::GameObject& Add(const std::string& name, platform::Vec3 at, nlohmann::json look,
                            platform::GameObject* parent = nullptr) {
    platform::GameObject& object = runtime.scene().CreateObject(name, "Untagged", parent);
    object.SetPosition(at);
    object.look = std::move(look);
    return object;
  }
  // Draws a new frame and reads one pixel of it. Further points of the same frame are read with
  // Pixel, which does not draw again. This overload hides the base Draw, hence the qualified call.
  Rgb Draw(int x, int y) {
    CanvasTest::Draw();
    return Pixel(x, y);
  }
};

TEST_F(FrameTest, ARedBoxAtTheOriginSitsInTheCentreOfTheSky) {
  ASSERT_TRUE(canvas.ready());
  Add("Box", {0, 0, 0}, Box(2, 2, kRed));
  EXPECT_TRUE(Near(Draw(640, 360), kRed));
  EXPECT_TRUE(Near(Pixel(0, 0), SkyAt(0)));
  EXPECT_TRUE(Near(Pixel(1279, 719), SkyAt(719)));
  // 2 units are 80 pixels: the box spans 600 … 679 with a 2-pixel darker edge.
  EXPECT_TRUE(Near(Pixel(600, 360), {153, 0, 0}));
  EXPECT_TRUE(Near(Pixel(601, 360), {153, 0, 0}));
  EXPECT_TRUE(Near(Pixel(602, 360), kRed));
  EXPECT_TRUE(Near(Pixel(599, 360), SkyAt(360)));
  // The top edge lies at 360 - 40 = 320, so row 319 is the first row of sky above the box.
  EXPECT_TRUE(Near(Pixel(640, 319), SkyAt(319)));
}

TEST_F(FrameTest, WorldPositionsMapFortyPixelsPerUnitWithYUp) {
  struct Case {
    platform::Vec3 at;
    int x, y;
  };
  // For {-10, -5} the pixel is 640 - 10 * 40 = 240 across and 360 + 5 * 40 = 560 down. Each case
  // has its own runtime, so the centre must be sky again and no earlier box can hide a mistake.
  for (const Case c :
       {Case{{4, 0, 0}, 800, 360}, Case{{0, 3, 0}, 640, 240}, Case{{-10, -5, 0}, 240, 560}}) {
    platform::Runtime fresh;
    platform::GameObject& box = fresh.scene().CreateObject("Box");
    box.SetPosition(c.at);
    box.look = Box(0.5f, 0.5f, kBlue);
    renderer.Draw(fresh.scene());
    EXPECT_TRUE(Near(Pixel(c.x, c.y), kBlue)) << "at " << c.at.x << ", " << c.at.y;
    EXPECT_TRUE(Near(Pixel(640, 360), SkyAt(360))) << "at " << c.at.x << ", " << c.at.y;
  }
}

TEST_F(FrameTest, TheMainCameraDecidesWhatIsInTheMiddleAndHowLargeItIs) {
  platform::GameObject& eye = runtime.scene().CreateObject("Camera");
  eye.SetPosition({10, 2, 0});
  // The size is half the height of the view: 720 / (2 * 3.6) = 100.
  eye.AddComponent<platform::Camera>().orthographicSize = 3.6f;  // 100 pixels per unit
  // One unit right of the camera is 640 + 100 = 740. The box is 50 pixels wide and ends at 765, so
  // 762 still shows its face and 767 is sky.
  Add("Box", {11, 2, 0}, Box(0.5f, 0.5f, kBlue));
  EXPECT_TRUE(Near(Draw(740, 360), kBlue));
  EXPECT_TRUE(Near(Pixel(762, 360), kBlue));
  EXPECT_TRUE(Near(Pixel(767, 360), SkyAt(360)));
  EXPECT_TRUE(Near(Pixel(640, 360), SkyAt(360)));
}

TEST_F(FrameTest, HiddenObjectsAndObjectsWithoutALookAreNotDrawn) {
  Add("Hidden", {0, 0, 0}, Box(2, 2, kRed)).SetActive(false);
  // The parent gets a JSON null as its look, and the child stays active itself, so only the
  // parent's state can hide it. The child would show at 640 + 5 * 40 = 840.
  platform::GameObject& parent = Add("Parent", {5, 0, 0}, nullptr);
  Add("Child", {5, 0, 0}, Box(2, 2, kRed), &parent);
  parent.SetActive(false);
  EXPECT_TRUE(Near(Draw(640, 360), SkyAt(360)));
  EXPECT_TRUE(Near(Pixel(840, 360), SkyAt(360)));
}

TEST_F(FrameTest, ChildrenAreDrawnOverParentsAndHigherLayersOverBoth) {
  platform::GameObject& parent = Add("Parent", {0, 0, 0}, Box(4, 4, kRed));
  Add("Child", {0, 0, 0}, Box(2, 2, kGreen), &parent);
  EXPECT_TRUE(Near(Draw(640, 360), kGreen));
  // The other looks name no layer, and they must end up below layer 1.
  nlohmann::json top = Box(1, 1, kBlue);
  top["layer"] = 1;
  // Created first, but its layer puts it above the others.
  platform::Runtime layered;
  platform::GameObject& first = layered.scene().CreateObject("Top");
  first.look = top;
  layered.scene().CreateObject("Under").look = Box(4, 4, kRed);
  renderer.Draw(layered.scene());
  EXPECT_TRUE(Near(Pixel(640, 360), kBlue));
}

TEST_F(FrameTest, LooksThatCannotBeDrawnAreSkippedAndReportedOnce) {
  // Three different faults: a size that is text, an unknown shape, and a look that is no JSON
  // object. The good box comes last, to show that the faults before it do not stop the drawing.
  Add("Odd", {0, 0, 0}, {{"shape", "box"}, {"size", "big"}, {"color", {1, 0, 0}}});
  Add("Round", {0, 0, 0}, {{"shape", "circle"}, {"size", {1, 1}}});
  Add("Text", {0, 0, 0}, "red");
  Add("Good", {0, 0, 0}, Box(1, 1, kGreen));
  platform::Log::BeginCapture();
  // Two frames are drawn during the capture, yet three lines are expected: one for each bad look,
  // not one for each frame.
  Draw(0, 0);
  const Rgb centre = Draw(640, 360);
  const auto lines = platform::Log::EndCapture();
  EXPECT_TRUE(Near(centre, kGreen));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("Odd"), std::string::npos);
  EXPECT_NE(lines[1].find("circle"), std::string::npos);
  EXPECT_NE(lines[2].find("Text"), std::string::npos);
}

TEST_F(FrameTest, WidgetsAreDrawnOverTheWorld) {
  Add("Box", {0, 0, 0}, Box(4, 4, kRed));
  auto& bar = runtime.scene().CreateObject("Bar").AddComponent<platform::ProgressBar>();
  // Widget rectangles are in screen pixels. This one covers 600 to 679 across and 350 to 369 down,
  // so it hides the box at the centre until it is disabled.
  bar.rect = {600, 350, 80, 20};
  bar.fill = {0, 1, 0, 1};
  bar.fillAmount = 1;
  EXPECT_TRUE(Near(Draw(640, 360), kGreen));
  bar.enabled = false;
  EXPECT_TRUE(Near(Draw(640, 360), kRed));
}

TEST_F(FrameTest, AScreenshotIsAPngOfTheFrame) {
  Add("Box", {0, 0, 0}, Box(2, 2, kRed));
  // The process id keeps test runs at the same time from writing to one file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("wb_shot_" + std::to_string(::getpid()) + ".png");
  // SaveScreenshot takes the scene itself, so no Draw has to come first.
  ASSERT_TRUE(SaveScreenshot(runtime.scene(), file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, kCanvasWidth);
  EXPECT_EQ(loaded->h, kCanvasHeight);
  EXPECT_TRUE(Near(PixelAt(loaded, 640, 360), kRed));
  EXPECT_TRUE(Near(PixelAt(loaded, 0, 0), SkyAt(0)));
  SDL_FreeSurface(loaded);
  std::filesystem::remove(file);
}

TEST_F(FrameTest, AScreenshotThatCannotBeWrittenIsLoggedNotFatal) {
  // The capture has to start before the call, or the message would be missed.
  platform::Log::BeginCapture();
  EXPECT_FALSE(SaveScreenshot(runtime.scene(), "/nonexistent-folder/shot.png"));
  EXPECT_TRUE(platform::Log::Contains("Could not save the screenshot"));
  platform::Log::EndCapture();
}

}  // namespace
}  // namespace frontend
