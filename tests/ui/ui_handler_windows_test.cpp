/*
 * Checks how the hud's buttons open, close and swap windows, and how that pauses and resumes the
 * game. The fixture starts with its windows closed; a press then changes window state and pause
 * state, and the tests look at the two together. The game stays paused while one window replaces
 * another and resumes once none is open.
 */
#include "platform/log.h"
#include "ui/hud_scene.h"

namespace ui {
namespace {

using platform::Window;

class HudWindows : public HudScene {
 protected:
  HudWindows() {
    hud->inventoryUIWindow = &Closed("Inventory");
    hud->characterUIWindow = &Closed("Character");
    hud->spellBookUIWindow = &Closed("SpellBook");
    hud->gameMenuUIWindow = &Closed("GameMenu");
    hud->retryUIWindow = &Closed("Retry");
    hud->startMenuCanvas = &scene().CreateObject("StartMenu").AddComponent<platform::UILayer>();
    // Game and hud share one start menu layer, so both see the same state.
    game->gameMenu = hud->startMenuCanvas;
  }

  Window& Closed(const std::string& name) {
    Window& window = AddWidget<Window>(name);
    window.Hide();
    return window;
  }

  // The flag and the time scale must agree; a state where only one has changed is neither paused
  // nor running.
  bool Paused() const { return game->paused && runtime.clock().TimeScale() == 0; }
  bool Running() const { return !game->paused && runtime.clock().TimeScale() == 1; }
};

TEST_F(HudWindows, TheInventoryButtonOpensAndClosesItWithTheCharacterSheet) {
  hud->InventoryButtonPressed();
  EXPECT_TRUE(hud->inventoryUIWindow->IsOpen());
  EXPECT_TRUE(hud->characterUIWindow->IsOpen());
  EXPECT_TRUE(Paused());

  hud->InventoryButtonPressed();
  EXPECT_FALSE(hud->inventoryUIWindow->IsOpen());
  EXPECT_FALSE(hud->characterUIWindow->IsOpen());
  EXPECT_TRUE(Running());
}

TEST_F(HudWindows, TheGameMenuReplacesTheSpellBookAndKeepsThePause) {
  hud->SpellBookButtonPressed();
  EXPECT_TRUE(hud->spellBookUIWindow->IsOpen());
  EXPECT_TRUE(Paused());

  hud->GameMenuButtonPressed();
  EXPECT_FALSE(hud->spellBookUIWindow->IsOpen());
  EXPECT_TRUE(hud->gameMenuUIWindow->IsOpen());
  EXPECT_TRUE(Paused());

  hud->SpellBookButtonPressed();  // from the game menu: opens the book, still paused
  EXPECT_TRUE(hud->spellBookUIWindow->IsOpen());
  EXPECT_FALSE(hud->gameMenuUIWindow->IsOpen());
  EXPECT_TRUE(Paused());
  hud->SpellBookButtonPressed();
  EXPECT_FALSE(hud->spellBookUIWindow->IsOpen());
  EXPECT_TRUE(Running());
}

TEST_F(HudWindows, ClosingTheLastOpenWindowResumes) {
  hud->GameMenuButtonPressed();
  // Has no effect yet, because the game menu is still open.
  hud->ResumeIfNoWindowOpen();
  EXPECT_TRUE(Paused());
  hud->gameMenuUIWindow->Hide();
  hud->ResumeIfNoWindowOpen();
  EXPECT_TRUE(Running());
}

TEST_F(HudWindows, ResettingHidesTheRetryDialogAndShowsTheStartMenu) {
  hud->retryUIWindow->Show();
  // Turned off first so that ResetUI has something to bring back.
  hud->startMenuCanvas->SetOn(false);
  EXPECT_FALSE(hud->IsStartCanvasShowing());
  hud->ResetUI();
  EXPECT_FALSE(hud->retryUIWindow->IsOpen());
  EXPECT_TRUE(hud->IsStartCanvasShowing());
}

}  // namespace
}  // namespace ui
