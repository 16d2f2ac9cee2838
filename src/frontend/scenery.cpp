#include "frontend/scenery.h"

#include <cmath>
#include <numbers>
#include <string>

#include "combat/character_data.h"
#include "frontend/cached_picture.h"
#include "frontend/canvas.h"
#include "frontend/paint.h"
#include "frontend/picture_noise.h"
#include "frontend/polygon_paint.h"
#include "frontend/projection.h"
#include "frontend/world_drawing.h"
#include "game/game.h"
#include "platform/camera.h"
#include "platform/widgets/ui_layer.h"

namespace frontend {
namespace {

// Parallax layers repeat every this many pixels; their pictures are drawn to tile.
constexpr int kTileWidth = 2 * kCanvasWidth;
constexpr int kHillsHeight = 260;
constexpr int kTreesHeight = 230;
constexpr int kTownHeight = 320;
// How fast each layer follows the camera, against the world's 1.
constexpr float kHillsFollow = 0.2f;
constexpr float kTreesFollow = 0.55f;
// The town stands in world units around the menu view.
constexpr float kTownLeft = -25;
constexpr float kTownRight = -1.5f;
// The keys of every piece of the scenery start with kPiecesPrefix; the whole view's
// picture is under kViewKey and what decides it.
constexpr const char* kPiecesPrefix = "scenery ";
constexpr const char* kViewKey = "scenery view ";
// Where the ground's top edge is drawn when the scene names no ground.
constexpr float kDefaultGroundLine = 590;

struct Sky {
  SDL_Color top;
  SDL_Color bottom;
};
constexpr Sky kTownSkyColours{kSkyTop, kSkyBottom};
constexpr Sky kRoadSkyColours{{74, 124, 196, 255}, {222, 214, 186, 255}};
constexpr Sky kBossSkyColours{{36, 24, 56, 255}, {158, 74, 58, 255}};

// A ridge along the whole tile: columns from a wavy top down to the bottom edge. The
// waves have whole periods over the tile, so its ends meet.
void PaintRidge(SDL_Renderer* r, int height, float base, float swell, int seed, SDL_Color c) {
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  for (int x = 0; x < kTileWidth; x += 2) {
    const float t = static_cast<float>(x) / kTileWidth;
    const float top = base - swell * (0.55f * std::sin(kTau * 3 * t + static_cast<float>(seed)) +
                                      0.3f * std::sin(kTau * 7 * t + 2.0f * seed) +
                                      0.15f * std::sin(kTau * 13 * t));
    FillRect(r, {static_cast<float>(x), top, 2, static_cast<float>(height) - top}, c);
  }
}

void PaintHills(SDL_Renderer* r) {
  PaintRidge(r, kHillsHeight, 120, 70, 1, {134, 168, 170, 255});
  PaintRidge(r, kHillsHeight, 175, 45, 4, {98, 142, 118, 255});
}

void PaintTree(SDL_Renderer* r, float x, float bottom, float size, SDL_Color leaves) {
  const SDL_Color trunk{92, 64, 42, 255};
  FillRect(r, {x - size * 0.09f, bottom - size * 0.9f, size * 0.18f, size * 0.9f}, trunk);
  FillShadedPolygon(r, Disc(x, bottom - size * 1.05f, size * 0.48f), leaves);
  FillShadedPolygon(r, Disc(x - size * 0.3f, bottom - size * 0.8f, size * 0.34f), leaves);
  FillShadedPolygon(r, Disc(x + size * 0.32f, bottom - size * 0.82f, size * 0.36f), leaves);
}

void PaintTrees(SDL_Renderer* r) {
  const float bottom = kTreesHeight;
  float x = 40;
  for (int i = 0; x < kTileWidth - 160; ++i) {
    const float size = 110 + 70 * Noise(i);
    const SDL_Color leaves =
        Noise(i + 100) < 0.5f ? SDL_Color{62, 118, 64, 255} : SDL_Color{48, 100, 56, 255};
    if (Noise(i + 200) < 0.3f) {
      // A bush instead of a tree.
      FillShadedPolygon(r, Disc(x, bottom - size * 0.12f, size * 0.28f), leaves);
    } else {
      PaintTree(r, x, bottom, size, leaves);
    }
    x += 120 + 160 * Noise(i + 300);
  }
}

// A house with its lower edge on `bottom`: walls, a pitched roof, a door and windows.
void PaintHouse(SDL_Renderer* r, float x, float bottom, float w, float h, SDL_Color walls,
                SDL_Color roof) {
  const SDL_Color dark{58, 40, 30, 255};
  const SDL_Color glass{246, 214, 132, 255};
  FillRect(r, {x, bottom - h, w, h}, walls);
  OutlineRect(r, {x, bottom - h, w, h}, Shade(walls, 0.6f), 2);
  FillPolygon(r,
              {{x - w * 0.08f, bottom - h},
               {x + w / 2, bottom - h - w * 0.45f},
               {x + w * 1.08f, bottom - h}},
              roof);
  FillRect(r, {x + w * 0.68f, bottom - h - w * 0.38f, w * 0.1f, w * 0.22f}, Shade(walls, 0.7f));
  FillRect(r, {x + w * 0.42f, bottom - h * 0.45f, w * 0.18f, h * 0.45f}, dark);
  for (const float wx : {0.14f, 0.7f}) {
    FillRect(r, {x + w * wx, bottom - h * 0.72f, w * 0.16f, h * 0.2f}, glass);
    OutlineRect(r, {x + w * wx, bottom - h * 0.72f, w * 0.16f, h * 0.2f}, dark, 2);
  }
}

// The well: a round stone rim, two posts, a small roof and a bucket on its rope.
void PaintWell(SDL_Renderer* r, float x, float bottom, float size) {
  const SDL_Color stone{150, 146, 140, 255};
  const SDL_Color wood{110, 76, 48, 255};
  FillRect(r, {x - size * 0.5f, bottom - size * 0.45f, size, size * 0.45f}, stone);
  for (int row = 0; row < 3; ++row) {
    FillRect(r, {x - size * 0.5f, bottom - size * 0.15f * static_cast<float>(row + 1), size, 2},
             Shade(stone, 0.7f));
  }
  FillRect(r, {x - size * 0.45f, bottom - size * 1.2f, size * 0.08f, size * 0.75f}, wood);
  FillRect(r, {x + size * 0.37f, bottom - size * 1.2f, size * 0.08f, size * 0.75f}, wood);
  FillPolygon(r,
              {{x - size * 0.62f, bottom - size * 1.15f},
               {x, bottom - size * 1.55f},
               {x + size * 0.62f, bottom - size * 1.15f}},
              {150, 62, 48, 255});
  FillRect(r, {x - 1, bottom - size * 1.15f, 2, size * 0.4f}, {70, 56, 40, 255});
  FillRect(r, {x - size * 0.08f, bottom - size * 0.8f, size * 0.16f, size * 0.14f}, wood);
}

void PaintTown(SDL_Renderer* r, float pixelsPerUnit) {
  const float bottom = kTownHeight;
  const auto at = [pixelsPerUnit](float worldX) { return (worldX - kTownLeft) * pixelsPerUnit; };
  const float u = pixelsPerUnit;
  PaintTree(r, at(-24.2f), bottom, 2.6f * u, {56, 110, 60, 255});
  PaintHouse(r, at(-23.2f), bottom, 3.4f * u, 2.5f * u, {214, 196, 160, 255}, {150, 64, 50, 255});
  PaintHouse(r, at(-18.6f), bottom, 3.0f * u, 3.2f * u, {196, 178, 150, 255}, {92, 84, 110, 255});
  PaintTree(r, at(-14.6f), bottom, 3.0f * u, {62, 118, 64, 255});
  PaintWell(r, at(-8.4f), bottom, 1.3f * u);
  PaintHouse(r, at(-6.8f), bottom, 3.2f * u, 2.4f * u, {222, 206, 172, 255}, {128, 72, 44, 255});
  PaintTree(r, at(-3.6f), bottom, 2.4f * u, {48, 100, 56, 255});
}

const game::Game* GameOf(const platform::Scene& scene) {
  const platform::GameObject* logic = scene.FindWithTag("GameLogic");
  return logic != nullptr ? logic->GetComponent<game::Game>() : nullptr;
}

bool BossFights(const platform::Scene& scene, const game::Game& game) {
  if (game.level <= 0 || game.level % 10 != 0) return false;
  for (const platform::GameObject* enemy : scene.FindAllWithTag("Enemy")) {
    const auto* data = enemy->GetComponent<combat::CharacterData>();
    if (data != nullptr && data->IsAlive()) return true;
  }
  return false;
}

// The canvas row of the ground's top edge: from the playfield's ground box.
float GroundLine(const platform::Scene& scene) {
  const platform::GameObject* ground = scene.FindByName("Ground");
  if (ground == nullptr || !ground->look.is_object() || !ground->look.contains("size")) {
    return kDefaultGroundLine;
  }
  const float half = ground->look["size"][1].get<float>() / 2;
  platform::Vec3 top = ground->Position();
  top.y += half;
  return Projection(scene).ToCanvas(top).y;
}

float CameraX(const platform::Scene& scene) {
  const platform::Camera* camera = platform::Camera::Main(scene);
  return camera != nullptr ? camera->gameObject().Position().x : 0;
}

void DrawSkyOf(SDL_Renderer* r, SkyMood mood) {
  const Sky sky = mood == SkyMood::kBoss   ? kBossSkyColours
                  : mood == SkyMood::kRoad ? kRoadSkyColours
                                           : kTownSkyColours;
  // Bands of rows filled without blending: as cheap as copying a picture of the sky.
  FillVerticalGradient(r, {0, 0, kCanvasWidth, kCanvasHeight}, sky.top, sky.bottom);
}

// A parallax layer repeated across the canvas, `scrolled` pixels along.
template <class Paint>
void DrawTiled(SDL_Renderer* r, const char* key, float top, int height, float scrolled,
               Paint paint) {
  float x = -std::fmod(scrolled, static_cast<float>(kTileWidth));
  if (x > 0) x -= kTileWidth;
  for (; x < kCanvasWidth; x += kTileWidth) {
    DrawCachedPicture(r, key, {x, top, static_cast<float>(kTileWidth), static_cast<float>(height)},
                      paint);
  }
}

void DrawTown(SDL_Renderer* r, const platform::Scene& scene, float groundLine) {
  const Projection projection(scene);
  const float pixels = projection.PixelsPerUnit();
  const float left = projection.ToCanvas({kTownLeft, 0, 0}).x;
  const SDL_FRect where{left, groundLine + 6 - kTownHeight, (kTownRight - kTownLeft) * pixels,
                        static_cast<float>(kTownHeight)};
  if (where.x > kCanvasWidth || where.x + where.w < 0) return;
  const std::string key = "scenery town " + std::to_string(static_cast<int>(pixels * 100));
  DrawCachedPicture(r, key, where, [pixels](SDL_Renderer* target) { PaintTown(target, pixels); });
}

}  // namespace

bool HasScenery(const platform::Scene& scene) {
  return scene.FindWithTag("AssetHolder") != nullptr;
}

SkyMood MoodOf(const platform::Scene& scene) {
  const game::Game* game = GameOf(scene);
  if (game == nullptr) return SkyMood::kTown;
  if (const platform::UILayer* menu = game->gameMenu.Get(); menu != nullptr && menu->IsOn()) {
    return SkyMood::kTown;
  }
  return BossFights(scene, *game) ? SkyMood::kBoss : SkyMood::kRoad;
}

void DrawScenery(SDL_Renderer* renderer, const platform::Scene& scene) {
  const SkyMood mood = MoodOf(scene);
  const float ground = GroundLine(scene);
  const Projection projection(scene);
  const SDL_FPoint origin = projection.ToCanvas({0, 0, 0});
  const SDL_Point size = CanvasSizeOf(renderer);
  const SDL_FRect canvas{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
  // Everything that decides the view's pixels: while none of it changes (a fight, the
  // menu) the whole view is one cached picture. The numbers go in as their bytes, which
  // costs a frame far less than writing them out.
  std::string view = kViewKey;
  for (const float value : {static_cast<float>(mood), canvas.w, canvas.h, ground, origin.x,
                            origin.y, projection.PixelsPerUnit()}) {
    view.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  DrawCachedWhenSteady(renderer, view, kPiecesPrefix, canvas,
                       [&scene, mood, ground](SDL_Renderer* target, SDL_FPoint) {
                         DrawSkyOf(target, mood);
                         const float cameraPixels =
                             CameraX(scene) * Projection(scene).PixelsPerUnit();
                         DrawTiled(target, "scenery hills", ground + 6 - kHillsHeight, kHillsHeight,
                                   cameraPixels * kHillsFollow, PaintHills);
                         DrawTiled(target, "scenery trees", ground + 6 - kTreesHeight, kTreesHeight,
                                   cameraPixels * kTreesFollow, PaintTrees);
                         DrawTown(target, scene, ground);
                       });
}

}  // namespace frontend
