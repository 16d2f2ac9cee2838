#pragma once

#include <string>
#include <vector>

#include "platform/widgets/widget.h"

namespace platform {

class Scene;

enum class TooltipRowKind { kTitle, kSpacer, kLine, kColumns };

// One row of a tooltip. A line fills `left`; a column row has a left and a right cell.
// Styles are names the frontend draws by ("ItemAttribute", "ItemStat", …).
struct TooltipRow {
  TooltipRowKind kind = TooltipRowKind::kLine;
  std::string left;
  std::string right;
  std::string leftStyle;
  std::string rightStyle;
  // In canvas pixels at 100 %; the frontend draws the row this tall times the scale.
  float height = 0;
};

// The hover tooltip panel: a title, lines, lines in two columns and spacers, shown next
// to the widget it describes. Its rows are rich text. It takes no pointer input, so
// hovering stays with the widget below it. One panel per scene (Of).
class TooltipPanel : public Widget {
 public:
  // Heights of the rows in canvas pixels, and the padding around them.
  static constexpr float kTitleHeight = 30;
  static constexpr float kLineHeight = 22;
  static constexpr float kSpacerHeight = 10;
  static constexpr float kPadding = 10;
  // The title's letters, bold.
  static constexpr float kTitleFontSize = 20;

  // The widths the item and the spell tooltips ask for.
  int itemTooltipWidth = 320;
  int spellTooltipWidth = 300;

  void SetWidth(float width) { rect.w = width; }
  void Clear();
  void AddTitle(std::string text);
  void AddSpacer();
  void AddLine(std::string text, std::string style);
  // Fills the right cell of the last row when that row was begun by a column line and
  // its right cell is still empty; otherwise begins a new row with the text on the left.
  // So consecutive column lines pair up left and right.
  void AddLineColumn(std::string text, std::string style);
  const std::vector<TooltipRow>& Rows() const { return rows_; }

  // Placed to the right of `anchor`, a rect as it is on screen (UiScaling::ScreenRect),
  // or to its left when there is no room, kept on the canvas at the interface scale, and
  // shown.
  void ShowBeside(const Rect& anchor);
  void Hide();
  bool IsOpen() const;

  // The scene's panel, made hidden on a new object on first use.
  static TooltipPanel& Of(Scene& scene);
  // The scene's panel, or null while there is none.
  static TooltipPanel* Find(const Scene& scene);

 private:
  void Add(TooltipRow row);
  // A title row's height: taller by the lines a long title wraps onto, measured the way
  // the frontend lays it out at the interface scale it is drawn at.
  float TitleHeight(const std::string& text) const;

  std::vector<TooltipRow> rows_;
};

}  // namespace platform
