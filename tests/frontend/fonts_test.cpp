/*
 * Checks that a font shared between sizes gives the same result as a font opened fresh at each
 * size. Each face is fetched from one Fonts object and also opened directly with SDL_ttf, and the
 * two are compared by text size, line metrics and rendered pixels. The order of the sizes matters,
 * because the shared font carries its state from one request to the next.
 */
#include "frontend/fonts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace frontend {
namespace {

// Compares row by row over the visible bytes only, since pitch may add padding at the end of a
// row. A null surface counts as different, so a failed render cannot pass. Pixel size is read from
// the first surface, so both need the same format.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                    static_cast<const char*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * a->format->BytesPerPixel) != 0) {
      return false;
    }
  }
  return true;
}

// One font per face serves every size: whatever size it was at before, it measures and
// draws each size exactly as a font opened at that size does, kerning included.
TEST(FontsTest, AFaceSetToASizeMeasuresAndDrawsAsAFontOpenedAtIt) {
  Fonts fonts;
  const char* text = "Wave 12: AV Ta, Crit!";
  const SDL_Color color{255, 200, 90, 255};
  // With both flags false the sizes run 18, 11, 18, 64, so one font has to shrink, return to an
  // earlier size and grow.
  const FontFace faces[] = {{false, false, 18}, {true, false, 40}, {false, false, 11},
                            {false, true, 24},  {true, false, 13}, {false, false, 18},
                            {true, true, 30},   {false, false, 64}};
  for (const FontFace& face : faces) {
    const std::string name =
        std::to_string(face.size) + (face.bold ? " bold" : "") + (face.italic ? " italic" : "");
    TTF_Font* shared = fonts.Get(face);
    ASSERT_NE(shared, nullptr) << name;
    const std::filesystem::path file =
        kSystemFontDirectory / (face.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* own = TTF_OpenFont(file.c_str(), face.size);
    ASSERT_NE(own, nullptr) << name;
    // Italic has no file of its own here; it is a style set on the upright font.
    if (face.italic) TTF_SetFontStyle(own, TTF_STYLE_ITALIC);
    int sharedW = 0, sharedH = 0, ownW = 0, ownH = 0;
    TTF_SizeUTF8(shared, text, &sharedW, &sharedH);
    TTF_SizeUTF8(own, text, &ownW, &ownH);
    EXPECT_EQ(sharedW, ownW) << name;
    EXPECT_EQ(sharedH, ownH) << name;
    EXPECT_EQ(TTF_FontAscent(shared), TTF_FontAscent(own)) << name;
    EXPECT_EQ(TTF_FontLineSkip(shared), TTF_FontLineSkip(own)) << name;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(shared, text, color);
    SDL_Surface* expected = TTF_RenderUTF8_Blended(own, text, color);
    EXPECT_TRUE(SamePixels(drawn, expected)) << name;
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(expected);
    // Only the font opened here is closed; the shared one is handed out again by later Get calls.
    TTF_CloseFont(own);
  }
  // Equal pointers mean that a later Get resizes the font an earlier caller still holds, so
  // measure and draw before asking for another size.
  EXPECT_EQ(fonts.Get(false, false, 18), fonts.Get(false, false, 64)) << "one font per face";
}

// The second request comes after the same face has already failed once, and it must fail the same
// way.
TEST(FontsTest, AMissingFaceGivesNullEverySize) {
  Fonts fonts("/nonexistent-font-folder");
  EXPECT_EQ(fonts.Get(false, false, 16), nullptr);
  EXPECT_EQ(fonts.Get(false, false, 20), nullptr);
}

}  // namespace
}  // namespace frontend
