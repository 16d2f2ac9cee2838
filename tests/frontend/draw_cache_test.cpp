#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "combat/character_data.h"
#include "frontend/canvas_fixture.h"
#include "frontend/fonts.h"
#include "frontend/spell_effect_drawing.h"
#include "frontend/text_painter.h"
#include "frontend/texture_cache.h"
#include "frontend/widget_drawing.h"
#include "frontend/world_widget_drawing.h"
#include "game/fight_scene.h"
#include "items/ui_item_info.h"

namespace frontend {
namespace {

// How far two frames are apart: the mean difference of a channel, and the share of
// pixels where some channel differs by more than a shade.
struct Difference {
  double mean = 0;
  double changedShare = 0;
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
  long total = 0;
  long changed = 0;
  for (int y = 0; y < kCanvasHeight; ++y) {
    for (int x = 0; x < kCanvasWidth; ++x) {
      const Rgb p = PixelAt(a, x, y);
      const Rgb q = PixelAt(b, x, y);
      const int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
      total += dr + dg + db;
      changed += std::max({dr, dg, db}) > 24 ? 1 : 0;
    }
  }
  const double pixels = static_cast<double>(kCanvasWidth) * kCanvasHeight;
  return {static_cast<double>(total) / (3 * pixels), static_cast<double>(changed) / pixels};
}

// A busy moment of the real fight, drawn by the frame's parts onto two canvases: one
// straight with SDL's shapes, one through a TextureCache as the renderer draws.
class DrawCacheTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    ASSERT_TRUE(direct.ready() && cachedCanvas.ready());
    ASSERT_TRUE(ButtonNamed("NewGameButton").Press());
    Advance(4);
  }
  static void DrawFrame(SDL_Renderer* target, const platform::Scene& scene, TextPainter& text) {
    OnceLog problems;
    DrawSky(target);
    DrawWorld(target, scene, problems);
    DrawSpellEffects(target, scene);
    DrawWorldWidgets(target, scene, text);
    DrawWidgets(target, scene, text, nullptr);
    text.EndFrame();
    SDL_RenderFlush(target);
  }
  // Draws the same moment both ways; the cached canvas draws it twice, the second time
  // from what the first one left in the cache.
  Difference DrawBoth() {
    DrawFrame(direct.renderer(), runtime.scene(), directText);
    DrawFrame(cachedCanvas.renderer(), runtime.scene(), cachedText);
    cache.EndFrame();
    DrawFrame(cachedCanvas.renderer(), runtime.scene(), cachedText);
    cache.EndFrame();
    return Compare(direct.surface(), cachedCanvas.surface());
  }

  OffscreenCanvas direct;
  OffscreenCanvas cachedCanvas;
  Fonts fonts;
  TextPainter directText{direct.renderer(), fonts};
  TextPainter cachedText{cachedCanvas.renderer(), fonts};
  TextureCache cache{cachedCanvas.renderer()};
};

TEST_F(DrawCacheTest, TheCachedFrameLooksLikeAFreshDrawThroughLookAndSizeChanges) {
  const Difference first = DrawBoth();
  EXPECT_LT(first.mean, 0.5);
  EXPECT_LT(first.changedShare, 0.005);
  const std::int64_t made = cache.made();
  ASSERT_GT(made, 0);
  ASSERT_TRUE(cache.Holds("sky 1280x720"));

  // A new worn weapon changes the hero's picture; no cached picture depends on it.
  game::Locator::GetPlayerCharacterData()->Equip("WarAxe", items::UIEquipmentType::Weapon_MainHand);
  const Difference worn = DrawBoth();
  EXPECT_LT(worn.mean, 0.5);
  EXPECT_LT(worn.changedShare, 0.005);
  EXPECT_EQ(cache.made(), made);

  // A smaller canvas renews the sky, which fills it, and nothing else.
  SDL_RenderSetLogicalSize(cachedCanvas.renderer(), 960, 540);
  SDL_RenderSetLogicalSize(direct.renderer(), 960, 540);
  const Difference resized = DrawBoth();
  EXPECT_LT(resized.mean, 0.5);
  EXPECT_LT(resized.changedShare, 0.005);
  EXPECT_EQ(cache.made(), made + 1);
  EXPECT_TRUE(cache.Holds("sky 960x540"));
  for (int frame = 0; frame <= TextureCache::kKeepFrames; ++frame) cache.EndFrame();
  EXPECT_FALSE(cache.Holds("sky 1280x720")) << "an entry no frame asks for is released";
}

}  // namespace
}  // namespace frontend
