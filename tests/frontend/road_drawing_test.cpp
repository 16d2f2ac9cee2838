#include "frontend/road_drawing.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/canvas.h"
#include "frontend/canvas_fixture.h"

namespace frontend {
namespace {

int Difference(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The road's tile repeats along the ground: where one copy ends and the next begins, the
// earth must run on as it does between any two columns inside a copy, with no patch or
// pebble cut off by a straight edge.
TEST(RoadDrawingTest, TheTileRepeatsWithoutASeam) {
  OffscreenCanvas canvas;
  ASSERT_TRUE(canvas.ready());
  SDL_Renderer* r = canvas.renderer();
  SDL_SetRenderDrawColor(r, 92, 66, 44, 255);
  SDL_RenderClear(r);
  const int top = 100;
  const int seam = 600;
  DrawRoadDetail(r, {0, static_cast<float>(top), 1280, 620}, static_cast<float>(seam));
  SDL_RenderFlush(r);
  // Rows of the earth where two neighbouring columns differ clearly.
  const auto jumps = [&](int x) {
    int rows = 0;
    for (int y = top + 10; y < top + 120; ++y)
      rows += Difference(PixelAt(canvas.surface(), x - 1, y), PixelAt(canvas.surface(), x, y)) > 24;
    return rows;
  };
  int inside = 0;
  for (int x = seam - 40; x < seam - 10; ++x) inside = std::max(inside, jumps(x));
  EXPECT_LE(jumps(seam), inside + 2);
}

}  // namespace
}  // namespace frontend
