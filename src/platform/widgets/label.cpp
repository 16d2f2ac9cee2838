/*
 * Turns the label's text into styled runs; empty plain text gives no run at all.
 */
#include "platform/widgets/label.h"

namespace platform {

std::vector<TextRun> Label::Runs() const {
  const TextStyle base{color, bold, false, 0};
  if (richText) return ParseRichText(text, base);
  if (text.empty()) return {};
  return {TextRun{text, base}};
}

}  // namespace platform
