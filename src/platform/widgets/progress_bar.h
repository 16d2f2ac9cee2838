#pragma once

#include <string>

#include "platform/color.h"
#include "platform/widgets/widget.h"

namespace platform {

// A bar filled from the left by fillAmount (0 … 1), with the percentage written across
// it when showPercent is set.
class ProgressBar : public Widget {
 public:
  float fillAmount = 0;
  Color fill{0.85f, 0.65f, 0.15f, 1};
  Color background{0.1f, 0.1f, 0.12f, 0.9f};
  bool showPercent = false;

  // "42 %": the whole percent reached, rounded down so that "100 %" means done; a fill
  // outside 0 … 1 (or not a number) reads as the nearest end (0 %).
  std::string PercentText() const;
};

}  // namespace platform
