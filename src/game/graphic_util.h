#pragma once

#include <string>

#include "platform/color.h"

namespace game {

// Wraps text in the colour tag of the rich-text labels.
class GraphicUtil {
 public:
  // "<color=#RRGGBB>text</color>", channels rounded to 0 … 255, alpha dropped.
  static std::string ColorText(const std::string& text, platform::Color baseColor);
  // "<color=" + baseColor + ">text</color>", the colour text exactly as given.
  static std::string ColorText(const std::string& text, const std::string& baseColor);
};

}  // namespace game
