#pragma once

#include "platform/color.h"
#include "platform/widgets/widget.h"

namespace platform {

// A bar filled from the left by fillAmount (0 … 1).
class ProgressBar : public Widget {
 public:
  float fillAmount = 0;
  Color fill{0.85f, 0.65f, 0.15f, 1};
  Color background{0.1f, 0.1f, 0.12f, 0.9f};
};

}  // namespace platform
