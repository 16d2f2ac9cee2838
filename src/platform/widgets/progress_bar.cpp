#include "platform/widgets/progress_bar.h"

#include <cmath>

namespace platform {

std::string ProgressBar::PercentText() const {
  const float fill = std::isnan(fillAmount) ? 0 : std::fmin(std::fmax(fillAmount, 0.0f), 1.0f);
  // Whole percents taken from the value as a person reads it (0.29 is 29 %, not 28.99…).
  const int percent = static_cast<int>(std::floor(fill * 100 + 1e-4f));
  return std::to_string(percent) + " %";
}

}  // namespace platform
