#include "ui/debug_script.h"

#include <optional>
#include <string>

#include "items/ui_item_database.h"
#include "platform/frame_figures.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/widgets/label.h"

namespace ui {
namespace {

std::string ItemListing() {
  const std::vector<items::ItemRef> table = items::UIItemDatabase::Instance().items;
  std::string listing;
  auto add = [&listing](const items::UIItemInfo& item) {
    listing += item.Name + " [" + std::to_string(item.Position) + "]\n";
  };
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
  if (auto* label = debugText->GetComponentInChildren<platform::Label>()) label->text = value;
}

void DeveloperOverlay::Update() {
  if (!overlay || !scene().runtime().input().GetKeyDown(platform::Key::kF3)) return;
  overlay->SetActive(!overlay->activeSelf());
}

}  // namespace ui
