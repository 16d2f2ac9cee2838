#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "combat/character_data.h"
#include "frontend/canvas_fixture.h"
#include "frontend/fonts.h"
#include "frontend/frame_drawing.h"
#include "frontend/paint.h"
#include "frontend/polygon_paint.h"
#include "frontend/scenery.h"
#include "frontend/spell_effect_drawing.h"
#include "frontend/text_painter.h"
#include "frontend/texture_cache.h"
#include "frontend/widget_drawing.h"
#include "frontend/world_widget_drawing.h"
#include "game/asset_holder.h"
#include "game/fight_scene.h"
#include "items/ui_item_info.h"
#include "ui/ui_handler.h"

namespace frontend {
namespace {

// How far two frames are apart: the mean difference of a colour channel, and the share
// of pixels where some channel (alpha too) differs by more than a shade.
struct Difference {
  double mean = 0;
  double changedShare = 0;
};

int AlphaAt(SDL_Surface* surface, int x, int y) {
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
  return a;
}

// The video subsystem, on while this lives.
struct Video {
  Video() : on(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~Video() {
    if (on) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  bool on;
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
  long total = 0;
  long changed = 0;
  for (int y = 0; y < kCanvasHeight; ++y) {
    for (int x = 0; x < kCanvasWidth; ++x) {
      const Rgb p = PixelAt(a, x, y);
      const Rgb q = PixelAt(b, x, y);
      const int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
      const int da = std::abs(AlphaAt(a, x, y) - AlphaAt(b, x, y));
      total += dr + dg + db;
      changed += std::max({dr, dg, db, da}) > 24 ? 1 : 0;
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
  // What stands behind the world: the plain sky, or the scenery of the playfield.
  using Background = void (*)(SDL_Renderer* target, const platform::Scene& scene);
  static void PlainSky(SDL_Renderer* target, const platform::Scene&) { DrawSky(target); }

  static void DrawFrame(SDL_Renderer* target, const platform::Scene& scene, TextPainter& text,
                        Background background) {
    OnceLog problems;
    background(target, scene);
    DrawWorld(target, scene, problems);
    DrawSpellEffects(target, scene);
    DrawWorldWidgets(target, scene, text);
    DrawWidgets(target, scene, text, nullptr);
    text.EndFrame();
    SDL_RenderFlush(target);
  }
  // Draws the same moment both ways; the cached canvas draws it twice, the second time
  // from what the first one left in the cache.
  Difference DrawBoth(Background background = PlainSky) {
    DrawFrame(direct.renderer(), runtime.scene(), directText, background);
    DrawFrame(cachedCanvas.renderer(), runtime.scene(), cachedText, background);
    cache.EndFrame();
    DrawFrame(cachedCanvas.renderer(), runtime.scene(), cachedText, background);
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

  // A new worn weapon changes the hero's picture; no cached picture depends on it.
  game::Locator::GetPlayerCharacterData()->Equip("WarAxe", items::UIEquipmentType::Weapon_MainHand);
  const Difference worn = DrawBoth();
  EXPECT_LT(worn.mean, 0.5);
  EXPECT_LT(worn.changedShare, 0.005);
  EXPECT_EQ(cache.made(), made);

  // A smaller canvas renews nothing: the sky that fills it is drawn in bands, and no
  // other picture of this frame depends on the canvas's size.
  SDL_RenderSetLogicalSize(cachedCanvas.renderer(), 960, 540);
  SDL_RenderSetLogicalSize(direct.renderer(), 960, 540);
  const Difference resized = DrawBoth();
  EXPECT_LT(resized.mean, 0.5);
  EXPECT_LT(resized.changedShare, 0.005);
  EXPECT_EQ(cache.made(), made);
  for (int frame = 0; frame <= TextureCache::kKeepFrames; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.size(), 0u) << "entries no frame asks for are released";
}

// A boss's aura and the lights of its cracks are added onto the frame as SDL adds its glow
// sprite, and the discs, sparks and lights of every kind of spell effect, filled straight
// into the frame, look as SDL's shapes.
TEST_F(DrawCacheTest, LightsAndSpellEffectsLookAsAFreshDraw) {
  runtime.scene().Instantiate(game::Locator::GetAssetHolder()->bosses[0], {3, -1.23f, 0});
  const float now = static_cast<float>(runtime.scene().clock().GameTime());
  const char* kinds[] = {"charge", "projectile", "burst",  "glow",   "sparkle",
                         "slash",  "flames",     "rise",   "shield", "spikes",
                         "weapon", "pillar",     "leaves", "streaks"};
  float x = -5;
  for (const char* kind : kinds) {
    platform::GameObject& effect = runtime.scene().CreateObject(std::string("effect ") + kind);
    effect.look = {{"shape", "spell_effect"}, {"kind", kind},        {"color", "#66ccffc0"},
                   {"second", "#ffffff"},     {"size", 0.5},         {"duration", 2},
                   {"startTime", now - 0.6},  {"travel", {2.0, 0.0}}};
    effect.SetPosition({x, 0.5f, 0});
    x += 0.7f;
  }
  runtime.Frame(1.0 / 60);
  const Difference lit = DrawBoth();
  // Lights land on whole pixels with a whole radius, within a pixel of SDL's scaled
  // sprite; over fifteen large lights that adds a shade to the mean, not to the share.
  EXPECT_LT(lit.mean, 0.75);
  EXPECT_LT(lit.changedShare, 0.005);
}

// In a window, whose pixels have no alpha, characters are filled into the window's own
// pixels over the still scenery's picture; a picture drawn into a texture with alpha
// while that window renders is drawn by SDL's shapes and keeps its transparent pixels.
TEST_F(DrawCacheTest, InAWindowCharactersDrawAsFreshAndTexturesWithAlphaKeepTheirAlpha) {
  runtime.scene().Instantiate(game::Locator::GetAssetHolder()->bosses[0], {3, -1.23f, 0});
  runtime.Frame(1.0 / 60);
  const Video video;
  ASSERT_TRUE(video.on) << SDL_GetError();
  const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
      SDL_CreateWindow("cached", 0, 0, kCanvasWidth, kCanvasHeight, SDL_WINDOW_HIDDEN),
      SDL_DestroyWindow);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  ASSERT_EQ(SDL_GetWindowPixelFormat(window.get()), SDL_PIXELFORMAT_RGB888);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE), SDL_DestroyRenderer);
  ASSERT_NE(target, nullptr) << SDL_GetError();
  TextureCache windowCache(target.get());
  TextPainter windowText(target.get(), fonts);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shown(
      SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> fresh(
      SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  const auto read = [](SDL_Renderer* from, SDL_Surface* into) {
    ASSERT_EQ(
        SDL_RenderReadPixels(from, nullptr, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch),
        0);
  };

  // The second frame copies the still scenery's picture.
  for (int frame = 0; frame < 2; ++frame) {
    DrawFrame(target.get(), runtime.scene(), windowText, DrawScenery);
    windowCache.EndFrame();
  }
  DrawFrame(direct.renderer(), runtime.scene(), directText, DrawScenery);
  read(target.get(), shown.get());
  const Difference inWindow = Compare(direct.surface(), shown.get());
  EXPECT_LT(inWindow.mean, 0.5);
  EXPECT_LT(inWindow.changedShare, 0.005);

  // The world alone on a transparent texture of the canvas's size, on each renderer.
  const auto drawOnTexture = [&](SDL_Renderer* renderer, SDL_Surface* into) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, kCanvasWidth, kCanvasHeight);
    ASSERT_NE(texture, nullptr);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    OnceLog problems;
    DrawWorld(renderer, runtime.scene(), problems);
    read(renderer, into);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(texture);
  };
  drawOnTexture(target.get(), shown.get());
  drawOnTexture(direct.renderer(), fresh.get());
  EXPECT_EQ(AlphaAt(shown.get(), 0, 0), 0);
  const Difference onTexture = Compare(fresh.get(), shown.get());
  EXPECT_LT(onTexture.mean, 0.5);
  EXPECT_LT(onTexture.changedShare, 0.005);
}

// Outlined text is laid out and composed once into one picture; copied onto a frame it
// looks as its rings copied one by one at the eight offsets and the glyphs over them,
// faded or not, on one line or two.
TEST_F(DrawCacheTest, AnOutlinedBlockInOnePictureLooksLikeItsRingsAndGlyphsCopiedOneByOne) {
  const SDL_Color outline{16, 14, 20, 220};
  const platform::Color ink{0.95f, 0.8f, 0.3f, 1};
  const platform::Color ringInk{outline.r / 255.0f, outline.g / 255.0f, outline.b / 255.0f,
                                outline.a / 255.0f};
  const struct {
    const char* text;
    float opacity;
    float pixels;
  } cases[] = {{"12", 1, 2}, {"Wave 17", 0.45f, 2}, {"Two lines\nof text", 0.8f, 1.5f}};
  const SDL_FRect box{200, 200, 400, 200};
  for (const auto& c : cases) {
    DrawSky(direct.renderer());
    DrawSky(cachedCanvas.renderer());
    // A copy at a fractional place lands on the whole pixel below it.
    const float l = std::floor(-c.pixels);
    const float h = std::floor(c.pixels);
    for (const SDL_FPoint offset :
         {SDL_FPoint{l, l}, {0, l}, {h, l}, {l, 0}, {h, 0}, {l, h}, {0, h}, {h, h}}) {
      const SDL_FRect shifted{box.x + offset.x, box.y + offset.y, box.w, box.h};
      directText.Draw({{c.text, {ringInk}}}, 40, platform::TextAlign::kCenter, shifted,
                      {.opacity = c.opacity});
    }
    directText.Draw({{c.text, {ink}}}, 40, platform::TextAlign::kCenter, box,
                    {.opacity = c.opacity});
    const TextFinish finish{.opacity = c.opacity, .outline = outline, .outlinePixels = c.pixels};
    cachedText.Draw({{c.text, {ink}}}, 40, platform::TextAlign::kCenter, box, finish);
    SDL_RenderFlush(direct.renderer());
    SDL_RenderFlush(cachedCanvas.renderer());
    const Difference d = Compare(direct.surface(), cachedCanvas.surface());
    EXPECT_LT(d.mean, 0.05) << c.text;
    EXPECT_LT(d.changedShare, 0.0005) << c.text;
    directText.EndFrame();
    cachedText.EndFrame();
  }
}

// While the camera stands still the whole scenery is one cached picture; each change of
// what it shows renews that picture and no piece it is painted from.
TEST_F(DrawCacheTest, TheStillSceneryIsOnePictureRenewedByExactlyWhatChanges) {
  ASSERT_TRUE(HasScenery(runtime.scene()));
  const auto expectSame = [](const Difference& d, const char* step) {
    EXPECT_LT(d.mean, 0.5) << step;
    EXPECT_LT(d.changedShare, 0.005) << step;
  };
  expectSame(DrawBoth(DrawScenery), "a fight");
  ASSERT_TRUE(cache.Holds("scenery hills") && cache.Holds("scenery trees"));
  const std::int64_t made = cache.made();
  const std::size_t held = cache.size();

  struct Step {
    const char* what;
    std::function<void()> change;
    std::int64_t renewed;
  };
  const Step steps[] = {
      {"a new worn weapon",
       [] {
         game::Locator::GetPlayerCharacterData()->Equip("WarAxe",
                                                        items::UIEquipmentType::Weapon_MainHand);
       },
       0},
      {"a boss fight: its view", [this] { Game().level = 10; }, 1},
  };
  std::int64_t expected = made;
  for (const Step& step : steps) {
    step.change();
    expectSame(DrawBoth(DrawScenery), step.what);
    expected += step.renewed;
    EXPECT_EQ(cache.made(), expected) << step.what;
  }
  // A scaled canvas copies the pieces (painted at the canvas's resolution, so it is not
  // compared with shapes drawn at the target's) and makes no picture of the view.
  SDL_RenderSetLogicalSize(cachedCanvas.renderer(), 960, 540);
  DrawBoth(DrawScenery);
  EXPECT_EQ(cache.made(), expected) << "a scaled canvas";
  EXPECT_EQ(cache.size(), held) << "one view is kept";
  for (int frame = 0; frame <= TextureCache::kKeepFrames; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.size(), 0u) << "pictures no frame asks for are released";
}

// How many pixels of two canvases differ at all.
long PixelsApart(SDL_Surface* a, SDL_Surface* b) {
  long apart = 0;
  for (int y = 0; y < kCanvasHeight; ++y) {
    const auto* p =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
    const auto* q =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < kCanvasWidth; ++x) apart += p[x] != q[x] ? 1 : 0;
  }
  return apart;
}

// A still view puts its picture back only where the frame before drew over it; frame after
// frame of a fight, with texts rising, a window opened and closed, spell effects coming and
// going and a boss's lights, each frame is the one drawn over the whole picture, pixel for
// pixel: anything drawn and not put back would be left behind as a trail.
TEST_F(DrawCacheTest, FramesOverTheStillViewPutBackOnlyWhatWasDrawnMatchAWholeCopy) {
  OffscreenCanvas partly;
  OffscreenCanvas wholly;
  ASSERT_TRUE(partly.ready() && wholly.ready());
  Renderer partlyRenderer(partly.renderer());
  Renderer whollyRenderer(wholly.renderer());
  const std::function<void()> events[] = {
      [this] { Hero().CreateScrollingCombatText(12, 2, true); },
      [] { game::Locator::GetUIHandler()->InventoryButtonPressed(); },
      [] {},
      [] { game::Locator::GetUIHandler()->InventoryButtonPressed(); },
      [this] {
        const double now = runtime.scene().clock().GameTime();
        platform::GameObject& effect = runtime.scene().CreateObject("effect");
        effect.look = {{"shape", "spell_effect"}, {"kind", "burst"}, {"color", "#66ccffc0"},
                       {"second", "#ffffff"},     {"size", 0.8},     {"duration", 0.15},
                       {"startTime", now},        {"travel", {0, 0}}};
        effect.SetPosition({0, 0.5f, 0});
      },
      [this] { Hero().CreateScrollingCombatText(345, 1, false); },
      [this] {
        runtime.scene().Instantiate(game::Locator::GetAssetHolder()->bosses[0], {3, -1.23f, 0});
      },
      [] {},
  };
  double leastRestored = 1;
  int frame = 0;
  for (const auto& event : events) {
    event();
    for (int step = 0; step < 8; ++step, ++frame) {
      runtime.Frame(1.0 / 30);
      partlyRenderer.Draw(runtime.scene());
      // Whatever the other canvas holds is painted over first: its view is put down whole.
      SDL_SetRenderDrawColor(wholly.renderer(), 255, 0, 255, 255);
      ClearTarget(wholly.renderer());
      whollyRenderer.Draw(runtime.scene());
      ASSERT_EQ(PixelsApart(partly.surface(), wholly.surface()), 0) << "frame " << frame;
      leastRestored =
          std::min(leastRestored, TextureCache::For(partly.renderer())->restoredShare());
      if (frame > 0) {
        EXPECT_EQ(TextureCache::For(wholly.renderer())->restoredShare(), 1) << "frame " << frame;
      }
    }
  }
  EXPECT_LT(leastRestored, 0.6) << "the view was put back in part";
}

// Rectangles filled straight into the frame's pixels are SDL's to the bit: the same pixels
// for fractional, thin, empty and off-canvas rectangles, inside a clip or not, and the
// same blend at every alpha.
TEST_F(DrawCacheTest, RectanglesFilledIntoTheFrameAreSdlsToTheBit) {
  const SDL_FRect rects[] = {{10.3f, 20.7f, 100.5f, 40.2f},
                             {-5.5f, -3.2f, 30, 30},
                             {1270.4f, 700.6f, 50, 50},
                             {300, 300, 0.4f, 0.2f},
                             {400.9f, 100.1f, 2.9f, 200},
                             {-0.6f, 500.5f, 1281, 1.5f},
                             {90, 70, 600, 450}};
  const SDL_Color colours[] = {
      {200, 40, 30, 255}, {16, 14, 20, 220}, {250, 250, 250, 1}, {0, 0, 0, 0}, {90, 180, 60, 128}};
  const SDL_Rect clip{100, 80, 500, 400};
  for (SDL_Renderer* target : {direct.renderer(), cachedCanvas.renderer()}) {
    DrawSky(target);
    for (const SDL_Rect* clipTo : {static_cast<const SDL_Rect*>(nullptr), &clip}) {
      SDL_RenderSetClipRect(target, clipTo);
      for (const SDL_FRect& rect : rects) {
        for (const SDL_Color& colour : colours) FillRect(target, rect, colour);
        OutlineRect(target, rect, colours[1], 2.5f);
      }
    }
    SDL_RenderSetClipRect(target, nullptr);
    SDL_RenderFlush(target);
  }
  ASSERT_NE(cache.Spans(), nullptr);
  EXPECT_EQ(PixelsApart(direct.surface(), cachedCanvas.surface()), 0);
}

// A cached picture with transparent, translucent and opaque pixels put straight into the
// frame's pixels is SDL's copy of its texture to the bit, wherever it lands: at fractional
// places, over the canvas's edges, inside a clip.
TEST_F(DrawCacheTest, PicturesWithAlphaPutIntoTheFrameAreSdlsCopiesToTheBit) {
  SDL_Renderer* target = cachedCanvas.renderer();
  SDL_Texture* picture = cache.Get("picture", 120, 90, [](SDL_Renderer* r, SDL_FPoint) {
    FillRect(r, {10, 10, 40, 30}, {200, 60, 40, 255});
    FillPolygon(r, Disc(60, 45, 35), {40, 90, 220, 130});
    FillShadedPolygon(r, Disc(90, 30, 20, 12), {250, 240, 120, 200});
    FillRect(r, {0, 80, 120, 6}, {10, 10, 10, 20});
  });
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(cache.Spans(), nullptr);
  const SDL_Rect clip{300, 200, 70, 60};
  const struct {
    SDL_FRect where;
    const SDL_Rect* clip;
  } cases[] = {{{100, 100, 120, 90}, nullptr},
               {{250.7f, 180.3f, 120, 90}, nullptr},
               {{-30.6f, -20.2f, 120, 90}, nullptr},
               {{1200.5f, 660.9f, 120, 90}, nullptr},
               {{280.4f, 190.6f, 120, 90}, &clip}};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> copied(
      SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  for (const auto& c : cases) {
    const auto draw = [&](bool bySdl) {
      DrawSky(target);
      SDL_RenderSetClipRect(target, c.clip);
      for (int layer = 0; layer < 2; ++layer) {
        const SDL_FRect at{c.where.x + 9.5f * layer, c.where.y + 7.25f * layer, c.where.w,
                           c.where.h};
        if (bySdl) {
          DrawTexture(target, picture, nullptr, at);
        } else {
          cache.PutPicture("picture", picture, at);
        }
      }
      SDL_RenderSetClipRect(target, nullptr);
      SDL_RenderFlush(target);
    };
    draw(true);
    std::memcpy(copied->pixels, cachedCanvas.surface()->pixels,
                static_cast<std::size_t>(copied->pitch) * kCanvasHeight);
    draw(false);
    EXPECT_EQ(PixelsApart(copied.get(), cachedCanvas.surface()), 0)
        << c.where.x << ", " << c.where.y;
  }
}

}  // namespace
}  // namespace frontend
