/*
 * Rebuilds a diagnostic text each frame and switches an overlay object on a key press. Update
 * joins the latest frame figures with the item listing, and debug writes the result to the label
 * and refits the panel when the line count differs from the last one fitted.
 */
#include "ui/debug_script.h"

#include <algorithm>
#include <optional>
#include <string>

#include "items/ui_item_database.h"
#include "platform/frame_figures.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/window.h"

namespace ui {
namespace {

std::string ItemListing() {
  const std::vector<items::ItemRef> table = items::UIItemDatabase::Instance().items;
  std::string listing;
  auto add = [&listing](const items::UIItemInfo& item) {
    listing += item.Name + " [" + std::to_string(item.Position) + "]\n";
  };
  // Two passes put position -1 ahead of the rest; null items and positions below -1 appear in
  // neither.
  for (const items::ItemRef& item : table) {
    if (item && item->Position == -1) add(*item);
  }
  for (const items::ItemRef& item : table) {
    if (item && item->Position >= 0) add(*item);
  }
  return listing;
}

}  // namespace

void DebugScript::Start() {
  debug("This is a debug message");
}

void DebugScript::Update() {
  const std::optional<platform::FrameFigures> frames = platform::LatestFrameFigures();
  debug((frames ? platform::DescribeFrameFigures(*frames) + "\n" : std::string()) + ItemListing());
}

void DebugScript::debug(const std::string& value) {
  if (!debugText) return;
  auto* label = debugText->GetComponentInChildren<platform::Label>();
  // Leaves before fittedLines_ changes, so the panel still gets its fit once a label is there.
  if (label == nullptr) return;
  label->text = value;
  // The panel is as tall as the listing; fitted again only when the number of lines
  // changes, not in every frame whose figures change.
  const auto lines = std::count(value.begin(), value.end(), '\n');
  // The initial -1 matches no count, so even a first text without a line break, counted as 0, is
  // fitted.
  if (lines == fittedLines_) return;
  fittedLines_ = lines;
  if (auto* panel = debugText->GetComponent<platform::Window>()) panel->FitToText(*label);
}

void DeveloperOverlay::Update() {
  if (!overlay || !scene().runtime().input().GetKeyDown(platform::Key::kF3)) return;
  overlay->SetActive(!overlay->activeSelf());
}

}  // namespace ui
