// The HUD's in-game windows: only one group is open at a time, and the game is paused
// while one is.
#include "game/game.h"
#include "game/locator.h"
#include "platform/log.h"
#include "ui/ui_handler.h"

namespace ui {
namespace {

using WindowHandle = platform::Handle<platform::Window>;

bool IsOpen(const WindowHandle& window) {
  return window && window->IsOpen();
}

void Hide(const WindowHandle& window) {
  if (window) window->Hide();
}

void Toggle(const WindowHandle& window) {
  if (window) window->Toggle();
}

game::Game* FlowController(const char* action) {
  game::Game* game = game::Locator::GetGame();
  if (game == nullptr) platform::Log::Write(std::string("There is no Game to ") + action);
  return game;
}

void Pause() {
  if (game::Game* game = FlowController("pause")) game->PauseGame();
}

void Resume() {
  if (game::Game* game = FlowController("resume")) game->ResumeGame();
}

// A button whose window is open closes it and resumes; otherwise it pauses.
void ResumeIfOpenElsePause(const WindowHandle& window) {
  if (IsOpen(window)) {
    Resume();
  } else {
    Pause();
  }
}

}  // namespace

void UIHandler::GameMenuButtonPressed() {
  Pause();
  Hide(inventoryUIWindow);
  Hide(characterUIWindow);
  Hide(spellBookUIWindow);
  if (gameMenuUIWindow) gameMenuUIWindow->Show();
}

void UIHandler::InventoryButtonPressed() {
  ResumeIfOpenElsePause(characterUIWindow);
  Hide(spellBookUIWindow);
  Hide(gameMenuUIWindow);
  // The inventory and the character sheet open and close together.
  Toggle(inventoryUIWindow);
  Toggle(characterUIWindow);
}

void UIHandler::SpellBookButtonPressed() {
  ResumeIfOpenElsePause(spellBookUIWindow);
  Hide(inventoryUIWindow);
  Hide(characterUIWindow);
  Hide(gameMenuUIWindow);
  Toggle(spellBookUIWindow);
}

void UIHandler::ResumeIfNoWindowOpen() {
  if (IsOpen(inventoryUIWindow) || IsOpen(spellBookUIWindow) || IsOpen(characterUIWindow) ||
      IsOpen(gameMenuUIWindow)) {
    return;
  }
  Resume();
}

void UIHandler::ResetUI() {
  HideRetryDialog();
  if (game::Game* game = FlowController("show the start menu")) game->ShowMenu();
}

void UIHandler::HideRetryDialog() {
  Hide(retryUIWindow);
}

bool UIHandler::IsStartCanvasShowing() const {
  return startMenuCanvas && startMenuCanvas->IsOn();
}

}  // namespace ui
