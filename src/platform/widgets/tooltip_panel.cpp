/*
 * Builds a tooltip row by row while keeping the panel's height in step, then places it beside an
 * anchor and activates its object. Clear comes before the rows, as it drops the old ones and
 * resets the height. The width has to be set before the title is added, because the title's
 * wrapping is measured against it. Row heights are stored at 100 %; the interface scale enters
 * only when the title is measured and the panel is placed.
 */
#include "platform/widgets/tooltip_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/display_options.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_measure.h"
#include "platform/widgets/ui_scale.h"

namespace platform {
namespace {

// Above every window.
constexpr int kTooltipLayer = 100;
constexpr float kGap = 6;

// One line per line break the text carries.
float LinesHeight(const std::string& text) {
  // Two breaks make three lines, so 3 × 22 = 66; the width of the text plays no part.
  return TooltipPanel::kLineHeight *
         static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

void TooltipPanel::Clear() {
  rows_.clear();
  // Padding above and below, to which Add puts each row's height: a title of one line and two
  // single lines come to 20 + 30 + 22 + 22 = 94.
  rect.h = 2 * kPadding;
}

void TooltipPanel::Add(TooltipRow row) {
  rect.h += row.height;
  rows_.push_back(std::move(row));
}

// Subtracts the height of a one-letter title from that of the real one, which leaves just the
// wrapped lines, and divides by the scale to get back to 100 %. With the estimate at scale 1, a
// title of two lines measures 48 against 24, so the row is 30 + 24 = 54 high.
float TooltipPanel::TitleHeight(const std::string& text) const {
  const float scale = FittedScale(rect, DisplayOptions::Current().uiScale);
  const auto height = [this, scale](const std::string& shown) {
    Label title;
    title.text = shown;
    title.fontSize = kTitleFontSize * scale;
    title.bold = true;
    title.rect.w = (rect.w - 2 * kPadding) * scale;
    return TextHeight(title);
  };
  // The lines past the first make the row taller.
  return kTitleHeight + std::max(0.0f, height(text) - height("M")) / scale;
}

void TooltipPanel::AddTitle(std::string text) {
  // Measured first, because the text is moved into the row on the next line.
  const float height = TitleHeight(text);
  Add({TooltipRowKind::kTitle, std::move(text), "", "", "", height});
}

void TooltipPanel::AddSpacer() {
  Add({TooltipRowKind::kSpacer, "", "", "", "", kSpacerHeight});
}

void TooltipPanel::AddLine(std::string text, std::string style) {
  const float height = LinesHeight(text);
  Add({TooltipRowKind::kLine, std::move(text), "", std::move(style), "", height});
}

void TooltipPanel::AddLineColumn(std::string text, std::string style) {
  // Three column lines A, B and C give the rows A | B and C with an open right cell. A spacer or
  // line in between ends the pairing, since only the last row is looked at.
  if (!rows_.empty() && rows_.back().kind == TooltipRowKind::kColumns &&
      rows_.back().right.empty()) {
    rows_.back().right = std::move(text);
    rows_.back().rightStyle = std::move(style);
    return;
  }
  const float height = LinesHeight(text);
  Add({TooltipRowKind::kColumns, std::move(text), "", std::move(style), "", height});
}

void TooltipPanel::ShowBeside(const Rect& anchor) {
  // Placed by the size it is drawn at; its group scales it about this corner.
  const float scale = FittedScale(rect, DisplayOptions::Current().uiScale);
  const Rect placed = PlaceBeside(anchor, rect.w * scale, rect.h * scale, kGap);
  // Only the corner is taken over. The width and height stay at 100 %, or the group would scale
  // them a second time: a panel 320 wide at scale 1.5 is placed as 480 but keeps 320.
  rect.x = placed.x;
  rect.y = placed.y;
  gameObject().SetActive(true);
}

void TooltipPanel::Hide() {
  gameObject().SetActive(false);
}

bool TooltipPanel::IsOpen() const {
  return gameObject().activeSelf();
}

TooltipPanel* TooltipPanel::Find(const Scene& scene) {
  for (const GameObject* object : scene.Objects()) {
    if (auto* panel = object->GetComponent<TooltipPanel>()) return panel;
  }
  return nullptr;
}

TooltipPanel& TooltipPanel::Of(Scene& scene) {
  if (TooltipPanel* panel = Find(scene)) return *panel;
  GameObject& object = scene.CreateObject("TooltipPanel");
  // ShowBeside relies on this pivot: the corner it computes must stay put when the group is
  // scaled.
  object.AddComponent<ScaleGroup>().pivot = ScaleGroup::Pivot::kTopLeft;
  auto& panel = object.AddComponent<TooltipPanel>();
  panel.layer = kTooltipLayer;
  panel.rect.w = static_cast<float>(panel.itemTooltipWidth);
  panel.Clear();
  panel.Hide();
  return panel;
}

}  // namespace platform
