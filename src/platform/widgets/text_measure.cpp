/*
 * Finds the height of a label's text by asking the installed measure, and falls back to counting
 * characters when there is none or its result is not above 0. The measure is a single process-wide
 * function, so installing one affects all later calls.
 */
#include "platform/widgets/text_measure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/widgets/label.h"

namespace platform {
namespace {

constexpr float kLineFactor = 1.2f;
constexpr float kCharacterFactor = 0.55f;

TextMeasure& Installed() {
  static TextMeasure measure;
  return measure;
}

float Estimate(const Label& label) {
  std::string text;
  for (const TextRun& run : label.Runs()) text += run.text;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.empty()) return 0;
  // At least one character per line, so a very narrow label cannot cause a division by 0. Width
  // 300 at size 20 gives 300 / 11, so 27 characters; a line of 60 then takes 3 lines, 72 pixels in
  // all.
  const float perLine =
      std::max(1.0f, std::floor(label.rect.w / (kCharacterFactor * label.fontSize)));
  float lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // An empty line between two breaks still takes up one line.
    lines += std::max(1.0f, std::ceil(static_cast<float>(end - start) / perLine));
    start = end + 1;
  }
  return lines * kLineFactor * label.fontSize;
}

}  // namespace

float TextHeight(const Label& label) {
  // A text the installed measure finds no room for (its fonts are missing) is estimated.
  if (const TextMeasure& measure = Installed()) {
    if (const float height = measure(label); height > 0) return height;
  }
  return Estimate(label);
}

TextMeasure MeasureTextWith(TextMeasure measure) {
  return std::exchange(Installed(), std::move(measure));
}

}  // namespace platform
