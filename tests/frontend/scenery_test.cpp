#include <gtest/gtest.h>

#include "frontend/canvas_fixture.h"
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
    return CountPixels(canvas.surface(), {0, 440, kCanvasWidth, 140}, [](Rgb) { return true; }) -
           CountPlainSky();
  }
  int CountPlainSky() {
    int plain = 0;
    for (int y = 440; y < 580; y += 4) {
      for (int x = 0; x < kCanvasWidth; x += 4) {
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
  const std::int64_t painted = cache.made();
  const Rgb before = PixelAt(canvas.surface(), 200, 540);
  platform::GameObject& camera = platform::Camera::Main(runtime.scene())->gameObject();
  platform::Vec3 at = camera.Position();
  at.x += 2.5f;
  camera.SetPosition(at);
  renderer.Draw(runtime.scene());
  renderer.Draw(runtime.scene());
  EXPECT_EQ(cache.made(), painted + 1)
      << "the moved view is copied from the same pictures, and once it stands still it is "
         "one picture of its own";
  EXPECT_FALSE(Near(PixelAt(canvas.surface(), 200, 540), before, 2)) << "and the view moved";
}

}  // namespace
}  // namespace frontend
