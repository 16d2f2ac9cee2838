#pragma once

#include "frontend/fonts.h"
#include "platform/widgets/text_measure.h"

namespace frontend {

// While it lives, the platform's TextHeight measures labels with these fonts, laid out
// the way the frontend draws them; the measure installed before comes back after.
class LabelMeasure {
 public:
  explicit LabelMeasure(Fonts& fonts);
  ~LabelMeasure();
  LabelMeasure(const LabelMeasure&) = delete;
  LabelMeasure& operator=(const LabelMeasure&) = delete;

 private:
  platform::TextMeasure before_;
};

}  // namespace frontend
