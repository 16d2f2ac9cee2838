// The HUD's windows after loot: the item or spell window one second after a drop, and
// the tutorial of the first looted spell.
#include "game/game.h"
#include "game/locator.h"
#include "items/tooltip_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "ui/spell_tooltip_manager.h"
#include "ui/ui_handler.h"

namespace ui {
namespace {

constexpr float kLootWindowDelay = 1;

void Pause() {
  if (game::Game* game = game::Locator::GetGame()) game->PauseGame();
}

}  // namespace

void UIHandler::ShowItem(const std::shared_ptr<items::UIItemInfo>& item) {
  // One item is held at a time, so a second drop before the window opens replaces the first.
  itemForToolTip = item;
  // The string must match the name registered in Awake, which ties it to the method.
  Invoke("ShowItemToolTip", kLootWindowDelay);
}

void UIHandler::ShowItemToolTip() {
  // Checked before pausing, so a call with nothing to show leaves the game running.
  if (itemForToolTip == nullptr) return;
  Pause();
  if (items::TooltipManager* tooltip = game::Locator::GetTooltip()) {
    tooltip->ShowItem(itemForToolTip);
  } else {
    platform::Log::Write("There is no item window to show the dropped item in.");
  }
}

void UIHandler::ShowSpell(const std::shared_ptr<spells::UISpellInfo>& spell) {
  // The last spell set wins; SetSpellToShow can also change it during the delay.
  spellForToolTip = spell;
  Invoke("ShowSpellToolTip", kLootWindowDelay);
}

void UIHandler::ShowSpellToolTip() {
  if (spellForToolTip == nullptr) return;
  Pause();
  if (SpellTooltipManager* tooltip = game::Locator::GetSpellTooltip()) {
    tooltip->ShowSpell(spellForToolTip);
  } else {
    platform::Log::Write("There is no spell window to show the looted spell in.");
  }
}

// Unlike the two windows above, this one opens at once and does not pause the game here.
void UIHandler::ShowTutorialSpell() {
  platform::Preferences::SetInt(game::Game::TUTORIAL_SPELL, 1);
  if (tutorialSpellUIWindow) tutorialSpellUIWindow->Show();
}

}  // namespace ui
