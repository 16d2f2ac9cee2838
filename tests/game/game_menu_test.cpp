/*
 * Drives the in-game menu of the real scene through HUD buttons, Escape and loss of focus, and
 * checks which windows are open and whether time stands still. SetUp starts a fight, so every test
 * begins with the HUD up and the game running. Keys and focus changes go through the runtime's
 * input and take effect in the next frame, while button presses and HUD calls act at once.
 */
#include "game/fight_scene.h"
#include "platform/hex_color.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace {

using platform::Key;

// The game menu of the real scene, reached by the HUD's button and by Escape.
class GameMenu : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    // The closer hides loot windows and then resumes the game, which would undo a pause under
    // test. It is switched off before the game starts.
    lootWindowCloser->enabled = false;
    Game().NewGame();
    Advance(3.1);  // the walk to the fight, then the HUD
  }

  void Press(Key key) {
    runtime.input().KeyPressed(key);
    runtime.Frame(1.0 / 60);
    runtime.input().KeyReleased(key);
    runtime.Frame(1.0 / 60);
  }
  ui::UIHandler& Hud() { return *game::Locator::GetUIHandler(); }
  platform::Window& Menu() { return *Hud().gameMenuUIWindow; }
  platform::Button& MenuButton(const char* name) {
    // Searches below the menu's own object, so a button of the same name elsewhere is not picked.
    // The name has to exist there, as the result is used unchecked.
    return *Menu().gameObject().Find(name)->GetComponent<platform::Button>();
  }
  std::string Caption(const char* name) {
    return MenuButton(name).gameObject().Find("Caption")->GetComponent<platform::Label>()->text;
  }
  // A pause is a time scale of exactly 0. Frames still run then, which is why keys work in a
  // paused game.
  bool Paused() { return runtime.clock().TimeScale() == 0; }
};

TEST_F(GameMenu, EscapeOpensTheMenuAndClosesTheTopWindowFirst) {
  Press(Key::kEscape);
  EXPECT_TRUE(Menu().IsOpen());
  EXPECT_TRUE(Paused());
  MenuButton("SettingsButton").Press();
  ASSERT_TRUE(runtime.scene().FindByName("SettingsWindow"));
  Press(Key::kEscape);
  EXPECT_FALSE(runtime.scene().FindByName("SettingsWindow")) << "the settings on top went first";
  EXPECT_TRUE(Menu().IsOpen());
  // The settings lay over the menu, so closing them must not resume: the menu still holds the
  // pause until the next Escape.
  EXPECT_TRUE(Paused());
  Press(Key::kEscape);
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_FALSE(Paused());

  // The bag opens with the character window beside it, and one Escape has to close both.
  Hud().InventoryButtonPressed();
  Press(Key::kEscape);
  EXPECT_FALSE(Hud().inventoryUIWindow->IsOpen());
  EXPECT_FALSE(Hud().characterUIWindow->IsOpen());
  EXPECT_FALSE(Menu().IsOpen()) << "Escape closed the bag and opened nothing";
  EXPECT_FALSE(Paused());

  Hud().SpellBookButtonPressed();
  Press(Key::kEscape);
  EXPECT_FALSE(Hud().spellBookUIWindow->IsOpen());
  EXPECT_FALSE(Paused());
}

TEST_F(GameMenu, TheMenuButtonPausesAndResumeGoesOn) {
  platform::GameObject* button = runtime.scene().FindByName("MenuButton");
  ASSERT_NE(button, nullptr);
  // Press returns whether the button accepted it, so a disabled or hidden one would show up here.
  EXPECT_TRUE(button->GetComponent<platform::Button>()->Press());
  EXPECT_TRUE(Menu().IsOpen());
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(MenuButton("ResumeButton").Press());
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_FALSE(Paused());
}

TEST_F(GameMenu, TheSoundTogglesFlipTheirStoredSettingAndCaption) {
  Hud().GameMenuButtonPressed();
  EXPECT_EQ(Caption("MusicButton"), "MUTE MUSIC");
  EXPECT_EQ(Caption("SoundButton"), "MUTE SFX");
  MenuButton("MusicButton").Press();
  MenuButton("SoundButton").Press();
  EXPECT_EQ(Caption("MusicButton"), "TURN ON MUSIC");
  EXPECT_EQ(Caption("SoundButton"), "TURN ON SFX");
  // The default is the opposite of the expected value, so a setting that was never stored fails
  // the check. The same goes for the default of 0 below.
  EXPECT_EQ(platform::Preferences::GetInt("BGM", 1), 0);
  EXPECT_EQ(platform::Preferences::GetInt("SFX", 1), 0);
  MenuButton("MusicButton").Press();
  EXPECT_EQ(Caption("MusicButton"), "MUTE MUSIC");
  EXPECT_EQ(platform::Preferences::GetInt("BGM", 0), 1);
}

TEST_F(GameMenu, BackToMenuEndsTheFightAndShowsTheStartMenuRunning) {
  Hud().GameMenuButtonPressed();
  MenuButton("BackToMenuButton").Press();
  Advance(0.1);
  // The menu had paused the game; leaving by this button has to lift the pause as well, or the
  // start menu would stand still.
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_TRUE(Hud().IsStartCanvasShowing());
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(game::Locator::GetEnemies().empty());
  Press(Key::kEscape);
  EXPECT_FALSE(Menu().IsOpen()) << "no game menu over the start menu";
}

TEST_F(GameMenu, LosingTheFocusPausesWithTheMenuUntilThePlayerResumes) {
  runtime.input().FocusLost();
  runtime.Frame(1.0 / 60);
  EXPECT_TRUE(Menu().IsOpen());
  EXPECT_TRUE(Paused());
  // Five seconds of frames with the focus never reported back: the pause must not end by itself.
  Advance(5);
  EXPECT_TRUE(Menu().IsOpen()) << "nothing but the player resumes";
  MenuButton("ResumeButton").Press();
  EXPECT_FALSE(Paused());

  // Second half: the spell book already pauses the game, so losing the focus must not put the menu
  // on top.
  Hud().SpellBookButtonPressed();
  runtime.input().FocusLost();
  runtime.Frame(1.0 / 60);
  EXPECT_FALSE(Menu().IsOpen()) << "an open window already holds the game";
  EXPECT_TRUE(Paused());
}

TEST_F(GameMenu, QuitEndsTheProgram) {
  Hud().GameMenuButtonPressed();
  MenuButton("QuitButton").Press();
  // Checked without a frame in between, so the press itself records the request.
  EXPECT_TRUE(runtime.quitRequested());
}

TEST_F(GameMenu, AnItemClosedInTheItemWindowLightsTheBagButtonUntilTheBagOpens) {
  platform::GameObject& bag = *Hud().characterButton;
  const platform::Color normal = *platform::ParseHexColor("5B5250FF");
  ASSERT_EQ(bag.Find("Border")->GetComponent<platform::Image>()->color, normal);
  platform::GameObject* close =
      game::Locator::GetTooltip()->window->gameObject().Find("CloseButton");
  // Raises the click event directly, so the handlers run although the test never opened the item
  // window.
  close->GetComponent<platform::Button>()->onClick.Raise();
  // Any other colour counts as lit; the exact highlight is left open.
  EXPECT_NE(bag.Find("Border")->GetComponent<platform::Image>()->color, normal);
  bag.GetComponent<platform::Button>()->onClick.Raise();
  EXPECT_EQ(bag.Find("Border")->GetComponent<platform::Image>()->color, normal);
}

}  // namespace
