#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace platform {

// How a stretch of label text is drawn. size 0 means the label's own font size.
struct TextStyle {
  Color color;
  bool bold = false;
  bool italic = false;
  float size = 0;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of text in one style. Newlines stay in the text; the frontend breaks lines.
struct TextRun {
  std::string text;
  TextStyle style;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits label markup into runs of equal style, starting from `base`. Understood tags
// (names in any case):
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=NAME> … </color>
//       NAME: red, green, blue, white, black, yellow, orange, grey (or gray)
//   <b> … </b>   <i> … </i>   <size=N> … </size>   (N a positive number up to 500)
// Tags nest; each kind closes its own innermost opening, so crossed tags such as
// <b><i>x</b>y</i> still end where they say. Label text comes from item names and the
// network, so the parser never fails and never loses text: a tag that is malformed or
// unknown is kept as literal text, a closer with nothing open is dropped, and a tag
// left open lasts to the end of the text. Adjacent runs of the same style are merged;
// empty text gives no runs.
std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base = {});

// The text without its tags, exactly as ParseRichText would show it.
std::string StripTags(std::string_view markup);

}  // namespace platform
