#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/rich_text.h"
#include "platform/widgets/widget.h"

namespace platform {

enum class TextAlign { kLeft, kCenter, kRight };

// A text label. With richText the text may carry colour, bold, italic and size tags
// (rich_text.h); colour and bold here are the style of untagged text. The text is
// aligned horizontally by align and centred vertically in the rectangle, or starts at
// its top with alignTop (a body of lines that grows downwards).
class Label : public Widget {
 public:
  std::string text;
  float fontSize = 24;
  Color color;
  TextAlign align = TextAlign::kLeft;
  bool bold = false;
  bool richText = true;
  bool alignTop = false;
  // A dark ring around the letters, for text over the playfield rather than a panel.
  bool outlined = false;

  // The text as styled runs, the way the frontend draws it.
  std::vector<TextRun> Runs() const;
};

}  // namespace platform
