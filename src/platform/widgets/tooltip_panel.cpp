#include "platform/widgets/tooltip_panel.h"

#include <utility>

#include "platform/display_options.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/widgets/ui_scale.h"

namespace platform {
namespace {

// Above every window.
constexpr int kTooltipLayer = 100;
constexpr float kGap = 6;

}  // namespace

void TooltipPanel::Clear() {
  rows_.clear();
  rect.h = 2 * kPadding;
}

void TooltipPanel::AddTitle(std::string text) {
  rows_.push_back({TooltipRowKind::kTitle, std::move(text), "", "", ""});
  Grow(kTitleHeight);
}

void TooltipPanel::AddSpacer() {
  rows_.push_back({TooltipRowKind::kSpacer, "", "", "", ""});
  Grow(kSpacerHeight);
}

void TooltipPanel::AddLine(std::string text, std::string style) {
  rows_.push_back({TooltipRowKind::kLine, std::move(text), "", std::move(style), ""});
  Grow(kLineHeight);
}

void TooltipPanel::AddLineColumn(std::string text, std::string style) {
  if (!rows_.empty() && rows_.back().kind == TooltipRowKind::kColumns &&
      rows_.back().right.empty()) {
    rows_.back().right = std::move(text);
    rows_.back().rightStyle = std::move(style);
    return;
  }
  rows_.push_back({TooltipRowKind::kColumns, std::move(text), "", std::move(style), ""});
  Grow(kLineHeight);
}

void TooltipPanel::ShowBeside(const Rect& anchor) {
  // Placed by the size it is drawn at; its group scales it about this corner.
  const float scale = FittedScale(rect, DisplayOptions::Current().uiScale);
  const Rect placed = PlaceBeside(anchor, rect.w * scale, rect.h * scale, kGap);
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
  object.AddComponent<ScaleGroup>().pivot = ScaleGroup::Pivot::kTopLeft;
  auto& panel = object.AddComponent<TooltipPanel>();
  panel.layer = kTooltipLayer;
  panel.rect.w = static_cast<float>(panel.itemTooltipWidth);
  panel.Clear();
  panel.Hide();
  return panel;
}

}  // namespace platform
