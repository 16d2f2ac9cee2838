#pragma once

#include <cstddef>
#include <string_view>

#include <SDL2/SDL.h>

#include "frontend/fonts.h"
#include "platform/widgets/input_field.h"

namespace frontend {

// Where an input field's text and caret stand on the canvas, shared by its drawing and
// by the click that places its caret: the text starts kFieldTextInset (times
// `textScale`) from the left of the field's area, at the field's font size times
// `textScale`.
inline constexpr float kFieldTextInset = 12;

// How far right of the text's start a caret after `prefix` stands (0 without the font).
float FieldTextWidth(Fonts& fonts, const platform::InputField& field, float textScale,
                     std::string_view prefix);

// The caret offset nearest to the canvas column `x` over a field drawn in `area`.
std::size_t FieldCaretAt(Fonts& fonts, const platform::InputField& field, const SDL_FRect& area,
                         float textScale, float x);

}  // namespace frontend
