// The HUD's delayed item window after a drop.
#include "game/game.h"
#include "game/locator.h"
#include "items/tooltip_manager.h"
#include "platform/log.h"
#include "ui/ui_handler.h"

namespace ui {
namespace {

constexpr float kItemWindowDelay = 1;

}  // namespace

void UIHandler::ShowItem(const std::shared_ptr<items::UIItemInfo>& item) {
  itemForToolTip = item;
  Invoke("ShowItemToolTip", kItemWindowDelay);
}

void UIHandler::ShowItemToolTip() {
  if (itemForToolTip == nullptr) return;
  if (game::Game* game = game::Locator::GetGame()) game->PauseGame();
  if (items::TooltipManager* tooltip = game::Locator::GetTooltip()) {
    tooltip->ShowItem(itemForToolTip);
  } else {
    platform::Log::Write("There is no item window to show the dropped item in.");
  }
}

}  // namespace ui
