/*
 * Measures text with the font at its scaled size and leaves the choice of caret to
 * platform::NearestCaret, which gets FieldTextWidth as its ruler.
 */
#include "frontend/input_field_layout.h"

#include <cmath>
#include <string>

namespace frontend {

float FieldTextWidth(Fonts& fonts, const platform::InputField& field, float textScale,
                     std::string_view prefix) {
  TTF_Font* font =
      fonts.Get(false, false, static_cast<int>(std::lround(field.fontSize * textScale)));
  int width = 0;
  int height = 0;
  if (font == nullptr || prefix.empty() ||
      TTF_SizeUTF8(font, std::string(prefix).c_str(), &width, &height) != 0)
    return 0;
  return static_cast<float>(width);
}

std::size_t FieldCaretAt(Fonts& fonts, const platform::InputField& field, const SDL_FRect& area,
                         float textScale, float x) {
  // With area.x at 100 and a scale of 2 the text starts at 124, so x 130 is looked up as 6.
  return platform::NearestCaret(
      field.text(), x - (area.x + kFieldTextInset * textScale),
      [&](std::string_view prefix) { return FieldTextWidth(fonts, field, textScale, prefix); });
}

}  // namespace frontend
