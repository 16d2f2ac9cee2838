#pragma once

#include <string>

#include "items/ui_item_info.h"
#include "platform/color.h"

namespace items {

// The display colour of each quality, as rich-text colour digits and as a colour.
class UIItemQualityColor {
 public:
  // Eight lower-case hexadecimal digits, RRGGBBAA; values outside Common … Legendary
  // give the Poor colour "9d9d9dff".
  static std::string GetHexColor(UIItemQuality quality);
  static platform::Color GetColor(UIItemQuality quality);
  // The letter that marks the quality where colour alone would not tell it: P, C, U, R,
  // E or L (values outside Common … Legendary read as Poor).
  static char GetLetter(UIItemQuality quality);
};

}  // namespace items
