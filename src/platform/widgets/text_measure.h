#pragma once

#include <functional>

namespace platform {

class Label;

// How tall a label's text is in canvas pixels, laid out in the width of its rectangle.
using TextMeasure = std::function<float(const Label&)>;

// The height as the frontend draws it, through the measure the frontend installs with
// the fonts it draws with; without one (no frontend, as headless) or when it measures
// nothing (its fonts are missing), an estimate of a proportional font: lines of 1.2 ×
// the size, a line breaking every width ÷ (0.55 × the size) characters.
float TextHeight(const Label& label);

// Installs `measure` (an empty one: none) and returns the one installed before.
TextMeasure MeasureTextWith(TextMeasure measure);

}  // namespace platform
