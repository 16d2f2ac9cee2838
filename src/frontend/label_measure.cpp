/*
 * Swaps in a measure that refers to the given fonts, so they must outlive the object; nested
 * objects must be destroyed in reverse order.
 */
#include "frontend/label_measure.h"

#include <utility>

#include "frontend/text_layout.h"
#include "platform/widgets/label.h"

namespace frontend {

LabelMeasure::LabelMeasure(Fonts& fonts)
    : before_(platform::MeasureTextWith([&fonts](const platform::Label& label) {
        return static_cast<float>(ShownHeight(
            LayOutText(label.Runs(), label.fontSize, static_cast<int>(label.rect.w), fonts)));
      })) {}

LabelMeasure::~LabelMeasure() {
  platform::MeasureTextWith(std::move(before_));
}

}  // namespace frontend
