/*
 * Drives the real game scene without a window and judges the scenery by pixels and by what the
 * texture cache holds. Each test brings the scene to a moment, draws it through one shared
 * renderer and then reads the canvas, so a pixel read shows the last draw and not the current
 * state of the scene. Two tests press the new game button and advance 3.5 seconds before looking
 * at the road. The cache counter, compared before and after a camera move, tells copied pictures
 * from freshly painted ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "frontend/canvas_fixture.h"
#include "frontend/projection.h"
#include "frontend/scenery.h"
#include "frontend/texture_cache.h"
#include "game/fight_scene.h"
#include "platform/camera.h"

namespace frontend {
namespace {

// The real game scene drawn headless, from the menu into a fight.
class SceneryTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    ASSERT_TRUE(canvas.ready());
  }
  Rgb Drawn(int x, int y) {
    renderer.Draw(runtime.scene());
    return PixelAt(canvas.surface(), x, y);
  }
  // Pixels of the band just above the ground that are not the plain sky.
  int SceneryPixels() {
    renderer.Draw(runtime.scene());
    // The test that accepts any colour yields the area of the band, and the plain sky is then
    // taken off. CountPlainSky draws nothing itself, so it has to come after the Draw above.
    return CountPixels(canvas.surface(), {0, 440, kCanvasWidth, 140}, [](Rgb) { return true; }) -
           CountPlainSky();
  }
  int CountPlainSky() {
    int plain = 0;
    for (int y = 440; y < 580; y += 4) {
      for (int x = 0; x < kCanvasWidth; x += 4) {
        // One pixel in each 4 by 4 block is looked at and stands for all 16, which keeps the
        // result in the same unit as the full count it is subtracted from. The 140 rows give 35
        // sampled rows.
        plain += Near(PixelAt(canvas.surface(), x, y), SkyAt(y), 6) ? 16 : 0;
      }
    }
    return plain;
  }

  OffscreenCanvas canvas;
  Renderer renderer{canvas.renderer()};
};

TEST_F(SceneryTest, TheMenuViewStandsInATownUnderACalmSky) {
  EXPECT_EQ(MoodOf(runtime.scene()), SkyMood::kTown);
  EXPECT_TRUE(Near(Drawn(640, 4), SkyAt(4), 3)) << "the calm sky";
  const int total = kCanvasWidth * 140;
  EXPECT_GT(SceneryPixels(), total / 3) << "houses, trees and hills fill the view";
}

TEST_F(SceneryTest, TheSkyDarkensForABossAndTheRoadHasItsOwn) {
  ButtonNamed("NewGameButton").Press();
  Advance(3.5);
  ASSERT_NE(Enemy(), nullptr);
  EXPECT_EQ(MoodOf(runtime.scene()), SkyMood::kRoad);
  const Rgb road = Drawn(640, 4);
  // The level is changed with no time advanced, so the mood and the next draw must follow from the
  // scene's present state.
  Game().level = 10;
  EXPECT_EQ(MoodOf(runtime.scene()), SkyMood::kBoss);
  const Rgb boss = Drawn(640, 4);
  EXPECT_FALSE(Near(road, SkyAt(4), 6));
  EXPECT_LT(boss.r + boss.g + boss.b, (road.r + road.g + road.b) / 2) << "a darker sky";
}

TEST_F(SceneryTest, SceneryIsPaintedOnceAndThenOnlyCopiedAsTheCameraMoves) {
  renderer.Draw(runtime.scene());
  const TextureCache& cache = *TextureCache::For(canvas.renderer());
  for (const char* piece : {"scenery hills", "scenery trees"}) EXPECT_TRUE(cache.Holds(piece));
  // Taken after the first draw, so the pictures made for that view are already in the count.
  const std::int64_t painted = cache.made();
  const Rgb before = PixelAt(canvas.surface(), 200, 540);
  platform::GameObject& camera = platform::Camera::Main(runtime.scene())->gameObject();
  platform::Vec3 at = camera.Position();
  at.x += 2.5f;
  camera.SetPosition(at);
  renderer.Draw(runtime.scene());
  renderer.Draw(runtime.scene());
  // Two draws follow the move because the extra picture is made once the view holds still. A hill
  // or tree layer painted again would push the count beyond one.
  EXPECT_EQ(cache.made(), painted + 1)
      << "the moved view is copied from the same pictures, and once it stands still it is "
         "one picture of its own";
  EXPECT_FALSE(Near(PixelAt(canvas.surface(), 200, 540), before, 2)) << "and the view moved";
}

TEST_F(SceneryTest, TheRoadIsStrewnWithStonesAndTuftsThatMoveWithTheWorld) {
  ButtonNamed("NewGameButton").Press();
  Advance(3.5);
  platform::GameObject& ground = *runtime.scene().FindByName("Ground");
  const int top = static_cast<int>(
      Projection(runtime.scene()).ToCanvas(ground.Position() + platform::Vec3{0, 2, 0}).y);
  // The road alone, without the HUD over it: the earth below the ground's edge and the
  // band just above it.
  Game().hud->SetOn(false);
  // The earth starts 14 pixels below the ground's top, while the edge band covers the rows from 14
  // to 2 pixels above it. Tufts on the border itself are in neither count.
  const SDL_Rect earth{0, top + 14, 390, kCanvasHeight - top - 14};
  const SDL_Rect edge{0, top - 14, 390, 12};
  const auto stone = [](Rgb p) { return std::abs(p.r - p.b) < 30 && p.r > 90 && p.g > 85; };
  const auto grass = [](Rgb p) { return p.g > p.r + 40 && p.g > p.b + 50; };
  renderer.Draw(runtime.scene());
  const int stones = CountPixels(canvas.surface(), earth, stone);
  const int tufts = CountPixels(canvas.surface(), edge, grass);
  std::vector<Rgb> row;
  // Entry 0 of the row is the pixel at x 150. Once the view has moved by 150 pixels it should
  // appear at x 0, so the later loop compares x with row[x] directly.
  for (int x = 150; x < 350; ++x) row.push_back(PixelAt(canvas.surface(), x, top + 60));
  const TextureCache& cache = *TextureCache::For(canvas.renderer());
  EXPECT_TRUE(cache.Holds("road detail"));
  const std::int64_t painted = cache.made();
  // The camera 150 pixels to the right: the same road, 150 pixels further left.
  platform::GameObject& camera = platform::Camera::Main(runtime.scene())->gameObject();
  const float pixels = Projection(runtime.scene()).PixelsPerUnit();
  // Pixels are turned into world units here, since the camera is placed in the world.
  camera.SetPosition(camera.Position() + platform::Vec3{150 / pixels, 0, 0});
  renderer.Draw(runtime.scene());
  EXPECT_EQ(cache.made(), painted) << "copied from the same picture";
  int same = 0;
  for (int x = 0; x < 200; ++x)
    same += Near(PixelAt(canvas.surface(), x, top + 60), row[x], 8) ? 1 : 0;
  // Up to nine of the 200 columns may differ, which leaves room for rounding where the copy lands.
  EXPECT_GT(same, 190);
  // Without its detail the road is bare earth.
  ground.look.erase("detail");
  renderer.Draw(runtime.scene());
  EXPECT_GT(stones, CountPixels(canvas.surface(), earth, stone) + 200);
  EXPECT_GT(tufts, CountPixels(canvas.surface(), edge, grass) + 60);
}

}  // namespace
}  // namespace frontend
