/*
 * Writes small surfaces with SavePng, reads them back with SDL_image and compares size, colour and
 * alpha. The cases differ in channel order and in whether the format has alpha, so swapped
 * channels or a lost alpha show up. A last test covers a path that cannot be written.
 */
#include "frontend/png_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace frontend {
namespace {

void PixelOf(SDL_Surface* surface, int x, int y, SDL_Color& color) {
  // Starts at zero because a pixel may take fewer than four bytes, as in a PNG without alpha, and
  // the copy then leaves the rest untouched.
  std::uint32_t value = 0;
  SDL_LockSurface(surface);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  SDL_UnlockSurface(surface);
  // For a format without alpha SDL reports 255, which is what the last case expects.
  SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
}

TEST(PngFileTest, APictureReadsBackWithItsColoursAndAlphaOnlyWhereItHasAlpha) {
  const struct {
    std::uint32_t format;
    SDL_Color pixel;
    bool alpha;
  } cases[] = {
      {SDL_PIXELFORMAT_ARGB8888, {200, 100, 50, 255}, true},
      {SDL_PIXELFORMAT_RGBA32, {10, 20, 30, 0}, true},
      {SDL_PIXELFORMAT_ABGR8888, {1, 2, 3, 128}, true},
      {SDL_PIXELFORMAT_RGB888, {250, 128, 7, 255}, false},
  };
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("wb_png_" + std::to_string(::getpid()) + ".png");
  for (const auto& c : cases) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, c.format);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    // The spot is the bottom right corner of a 3 by 2 picture, so flipped rows or columns would
    // move it. The fill writes the value without blending, so even the pixel with alpha 0 keeps
    // its colour 10, 20, 30 and must bring it back from the file.
    const SDL_Rect spot{2, 1, 1, 1};
    SDL_FillRect(surface, &spot,
                 SDL_MapRGBA(surface->format, c.pixel.r, c.pixel.g, c.pixel.b, c.pixel.a));
    std::string error;
    ASSERT_TRUE(SavePng(surface, file, error)) << error;
    SDL_FreeSurface(surface);

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 3);
    EXPECT_EQ(loaded->h, 2);
    // An alpha mask of zero means that the loaded picture has no alpha channel at all, which is
    // different from one that is fully opaque.
    EXPECT_EQ(loaded->format->Amask != 0, c.alpha) << SDL_GetPixelFormatName(c.format);
    SDL_Color read{};
    PixelOf(loaded, 2, 1, read);
    EXPECT_EQ(read.r, c.pixel.r) << SDL_GetPixelFormatName(c.format);
    EXPECT_EQ(read.g, c.pixel.g) << SDL_GetPixelFormatName(c.format);
    EXPECT_EQ(read.b, c.pixel.b) << SDL_GetPixelFormatName(c.format);
    EXPECT_EQ(read.a, c.pixel.a) << SDL_GetPixelFormatName(c.format);
    PixelOf(loaded, 0, 0, read);
    EXPECT_EQ(read.r + read.g + read.b, 0);
    SDL_FreeSurface(loaded);
  }
  // Each case overwrites the same file, so it is removed once, after the last.
  std::filesystem::remove(file);
}

TEST(PngFileTest, AFileThatCannotBeWrittenIsAnError) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  std::string error;
  // Failure has to show in both ways: a false result and a message in the caller's string.
  EXPECT_FALSE(SavePng(surface, "/nonexistent-folder/picture.png", error));
  EXPECT_FALSE(error.empty());
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace frontend
