/*
 * Paints the road's detail into one tile and lays copies of it side by side over the visible part
 * of the ground. DrawRoadDetail finds the first tile from the world's origin and hands PaintRoad
 * to the picture cache as the painter. Positions, sizes and shades come from Noise at fixed
 * indices, with a separate range for most properties, so changing an index changes the pattern.
 */
#include "frontend/road_drawing.h"

#include <algorithm>
#include <cmath>

#include "frontend/cached_picture.h"
#include "frontend/paint.h"
#include "frontend/picture_noise.h"
#include "frontend/polygon_paint.h"

namespace frontend {
namespace {

constexpr float kTileWidth = 1024;
// How far the tufts stand above the ground's top edge, and how deep the tile reaches.
constexpr float kRise = 22;
constexpr float kDepth = 150;
constexpr SDL_Color kStone{132, 126, 116, 255};
constexpr SDL_Color kDarkEarth{66, 48, 32, 255};
constexpr SDL_Color kGrass{76, 138, 56, 255};
constexpr SDL_Color kDarkGrass{56, 108, 44, 255};

// The tile is repeated edge to edge, so what reaches over one edge is painted again over
// the other, where the next copy continues it.
template <class Paint>
void Wrapped(float x, Paint paint) {
  // A disc centred at x = 10 with radius 40 loses its left part at the tile's edge; the copy at
  // 1034 paints that part at the right end. The painter must draw the same shape for each copy, so
  // its noise may depend on the item but not on x.
  for (const float copy : {x - kTileWidth, x, x + kTileWidth}) paint(copy);
}

void PaintPatches(SDL_Renderer* r) {
  for (int i = 0; i < 10; ++i) {
    const float y = kRise + 30 + (kDepth - kRise - 40) * Noise(i + 710);
    Wrapped(kTileWidth * Noise(i + 700), [&](float x) {
      FillPolygon(r, Disc(x, y, 40 + 50 * Noise(i + 720), 8 + 8 * Noise(i + 730)),
                  Faded(kDarkEarth, 0.55f));
    });
  }
}

void PaintStones(SDL_Renderer* r) {
  for (int i = 0; i < 16; ++i) {
    // Stones are not wrapped, so they have to stay inside the tile: for noise from 0 to 1 the
    // centre keeps 20 pixels from either side, while the largest stone with its dark rim reaches
    // 14 * 1.3 + 1.5 = 19.7.
    const float x = 20 + (kTileWidth - 40) * Noise(i + 400);
    const float y = kRise + 22 + (kDepth - kRise - 34) * Noise(i + 410);
    const float size = 5 + 9 * Noise(i + 420);
    const SDL_Color stone = Shade(kStone, 0.8f + 0.4f * Noise(i + 430));
    const CanvasPolygon shape = Disc(x, y, size * 1.3f, size * 0.8f);
    FillPolygon(r, Grow(shape, 1.5f), Shade(stone, 0.5f));
    FillShadedPolygon(r, shape, stone);
    FillPolygon(r, Disc(x - size * 0.35f, y - size * 0.3f, size * 0.35f, size * 0.2f),
                Faded({236, 232, 222, 255}, 0.5f));
  }
  for (int i = 0; i < 48; ++i) {
    const float y = kRise + 14 + (kDepth - kRise - 20) * Noise(i + 510);
    Wrapped(kTileWidth * Noise(i + 500), [&](float x) {
      FillPolygon(r, Disc(x, y, 1.5f + 2 * Noise(i + 520)), Shade(kStone, 0.6f + 0.6f * Noise(i)));
    });
  }
}

// A tuft: a fan of blades from a base just under the ground's top edge.
void PaintTufts(SDL_Renderer* r) {
  for (int i = 0; i < 30; ++i) {
    const float x = 10 + (kTileWidth - 20) * Noise(i + 600);
    const int blades = 3 + static_cast<int>(3 * Noise(i + 610));
    const float height = 12 + 10 * Noise(i + 620);
    for (int b = 0; b < blades; ++b) {
      // Centres the fan on the tuft: five blades get leans of -6, -3, 0, 3 and 6. The tips spread
      // by 1.6 times the lean but the bases by only 0.3, so the blades open upwards.
      const float lean = (static_cast<float>(b) - static_cast<float>(blades - 1) / 2) * 3;
      const float tall = height * (0.7f + 0.3f * Noise(i * 7 + b));
      FillPolygon(r,
                  {{x + lean * 0.3f - 2.5f, kRise + 6},
                   {x + lean * 0.3f + 2.5f, kRise + 6},
                   {x + lean * 1.6f, kRise + 4 - tall}},
                  b % 2 == 0 ? kGrass : kDarkGrass);
    }
  }
}

// Later layers cover earlier ones: stones lie on the dark patches, and grass stands in front of
// both.
void PaintRoad(SDL_Renderer* r) {
  PaintPatches(r);
  PaintStones(r);
  PaintTufts(r);
}

}  // namespace

void DrawRoadDetail(SDL_Renderer* renderer, const SDL_FRect& ground, float worldOriginX) {
  // Raised by kRise so that this row of the tile falls on the ground's top edge and the tufts rise
  // above it.
  const float top = ground.y - kRise;
  // Picks the tile boundary at or just left of the box. With the box at 0 and the origin at 1500,
  // fmod gives 476, which is right of the box, so the first tile starts at -548 and the next at
  // 476.
  float x = ground.x + std::fmod(worldOriginX - ground.x, kTileWidth);
  if (x > ground.x) x -= kTileWidth;
  const SDL_Point canvas = CanvasSizeOf(renderer);
  const float right = std::min(ground.x + ground.w, static_cast<float>(canvas.x));
  for (x = std::max(x, ground.x - kTileWidth); x < right; x += kTileWidth) {
    if (x + kTileWidth < 0) continue;
    DrawCachedPicture(renderer, "road detail", {x, top, kTileWidth, kDepth}, PaintRoad);
  }
}

}  // namespace frontend
