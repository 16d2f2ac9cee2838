/*
 * Lets tests draw a scene offscreen and judge the result pixel by pixel. A test fills the
 * runtime's scene, calls Draw, then reads the canvas surface through Pixel or Count; colours are
 * compared with a tolerance, and SkyAt gives what an untouched pixel should hold.
 */
#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "frontend/canvas.h"
#include "frontend/renderer.h"
#include "frontend/world_drawing.h"
#include "platform/runtime.h"

namespace frontend {

struct Rgb {
  int r, g, b;
};

inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// Compares channel by channel and returns an AssertionResult, so EXPECT_TRUE prints both colours
// on failure.
inline ::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 3) {
  if (std::abs(actual.r - expected.r) <= tolerance &&
      std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not ("
         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

// The point must lie on the surface, and its format must use four bytes per pixel, as four are
// copied. Rows are stepped by pitch because they may be padded.
inline Rgb PixelAt(SDL_Surface* surface, int x, int y) {
  SDL_LockSurface(surface);
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  Uint32 pixel = 0;
  std::memcpy(&pixel, row + x * surface->format->BytesPerPixel, sizeof pixel);
  SDL_UnlockSurface(surface);
  Uint8 r, g, b;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return {r, g, b};
}

// The sky colour of canvas row y: the gradient from kSkyTop to kSkyBottom.
inline Rgb SkyAt(int y) {
  // Sampled at the middle of the row, hence the half.
  const double t = (y + 0.5) / kCanvasHeight;
  auto mix = [t](Uint8 top, Uint8 bottom) {
    return static_cast<int>(std::lround(top + (bottom - top) * t));
  };
  return {mix(kSkyTop.r, kSkyBottom.r), mix(kSkyTop.g, kSkyBottom.g), mix(kSkyTop.b, kSkyBottom.b)};
}

// How many pixels of the area pass the test.
inline int CountPixels(SDL_Surface* surface, SDL_Rect area, const std::function<bool(Rgb)>& test) {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) count += test(PixelAt(surface, x, y)) ? 1 : 0;
  }
  return count;
}

// A runtime with an empty scene and an offscreen canvas to draw it on.
class CanvasTest : public ::testing::Test {
 protected:
  void Draw(const platform::Widget* hovered = nullptr) { renderer.Draw(runtime.scene(), hovered); }
  Rgb Pixel(int x, int y) const { return PixelAt(canvas.surface(), x, y); }
  int Count(SDL_Rect area, const std::function<bool(Rgb)>& test) const {
    return CountPixels(canvas.surface(), area, test);
  }

  platform::Runtime runtime;
  // Must stay declared before the renderer, which is built from it and destroyed before it.
  OffscreenCanvas canvas;
  Renderer renderer{canvas.renderer()};
};

}  // namespace frontend
