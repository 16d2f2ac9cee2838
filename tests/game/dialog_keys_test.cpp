/*
 * Presses keys and pad buttons on the dialogs of the real scene and checks which answer they give.
 * Each test brings the game to the point where a dialog opens, sends keys through the runtime's
 * input, then looks at the dialog and at the hero, game state or stored setting it could have
 * changed. The parameterised tests pair a key sequence with its expected outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lives/lives_scene.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/widgets/modal_box.h"
#include "ui/dialog_keys.h"

namespace {

using platform::Key;

// The keys on the dialogs of the real scene: the confirmation box, the retry dialog and
// the no-lives dialog, and Escape on the elder's greeting.
class DialogKeysTest : public lives::LivesScene {
 protected:
  void Press(Key key) {
    // The key is held for one frame and up for another, so pressing the same key again counts as a
    // new press.
    runtime.input().KeyPressed(key);
    runtime.Frame(1.0 / 60);
    runtime.input().KeyReleased(key);
    runtime.Frame(1.0 / 60);
  }
  void Press(const std::vector<Key>& keys) {
    for (const Key key : keys) Press(key);
  }
  platform::ModalBox& Box() { return *platform::ModalBox::Find(runtime.scene()); }
  ui::DialogKeys& Keys() { return *Logic().GetComponent<ui::DialogKeys>(); }
};

struct StartOverCase {
  // Becomes part of the test's name, so it has to be unique within the suite and made of letters,
  // digits or underscores.
  const char* what;
  std::vector<Key> keys;
  bool startsOver;
};

class StartOverKeys : public DialogKeysTest, public testing::WithParamInterface<StartOverCase> {};

TEST_P(StartOverKeys, CancelIsTheDefaultAndOnlyAMoveToStartOverWipesTheHero) {
  // Together with the level of 7 this stands for a hero with progress, for whom the button asks
  // before starting over.
  platform::Preferences::SetInt(game::Game::FIRST_TIME, 0);
  Hero().level = 7;
  ButtonNamed("NewGameButton").Press();
  runtime.Frame(1.0 / 60);
  ASSERT_TRUE(Box().IsOpen());
  EXPECT_EQ(Keys().ShownFocus(), Box().cancelButton) << "the safe answer is marked";
  Press(GetParam().keys);
  EXPECT_FALSE(Box().IsOpen());
  // The box closes in all cases, so the level and the state tell the answers apart: 1 and FIGHT
  // after starting over, 7 and TOWN after cancelling.
  EXPECT_EQ(Hero().level, GetParam().startsOver ? 1 : 7);
  EXPECT_EQ(Game().STATE, GetParam().startsOver ? game::Game::FIGHT : game::Game::TOWN);
}

// The focus starts on cancel. One Tab or Left moves it to the other button, a second Tab brings it
// back, and Enter or PadA takes the focused one. Escape and PadB cancel wherever the focus is.
INSTANTIATE_TEST_SUITE_P(
    Keys, StartOverKeys,
    testing::Values(StartOverCase{"Escape", {Key::kEscape}, false},
                    StartOverCase{"Enter", {Key::kReturn}, false},
                    StartOverCase{"TabEnter", {Key::kTab, Key::kReturn}, true},
                    StartOverCase{"LeftEnter", {Key::kLeftArrow, Key::kReturn}, true},
                    StartOverCase{"TabTabEnter", {Key::kTab, Key::kTab, Key::kReturn}, false},
                    StartOverCase{"RightEscape", {Key::kRightArrow, Key::kEscape}, false},
                    StartOverCase{"PadB", {Key::kPadB}, false},
                    StartOverCase{"PadA", {Key::kPadA}, false},
                    StartOverCase{"PadLeftA", {Key::kPadLeft, Key::kPadA}, true}),
    [](const testing::TestParamInfo<StartOverCase>& info) { return info.param.what; });

struct RetryCase {
  const char* what;
  int lives;
  Key key;
  bool stillOpen;
};

class RetryKeys : public DialogKeysTest, public testing::WithParamInterface<RetryCase> {};

TEST_P(RetryKeys, EnterRetriesOrGoesHomeAndEscapeNeverSpendsALife) {
  DieInAFight();
  ASSERT_TRUE(Game().retryDialog->IsOpen());
  // Set after the death, so the count is exactly the case's; the short advance lets the dialog see
  // it before the key arrives.
  Hero().lives = GetParam().lives;
  Advance(0.1);
  Press(GetParam().key);
  EXPECT_EQ(Game().retryDialog->IsOpen(), GetParam().stillOpen);
  EXPECT_EQ(Game().gameMenu->IsOn(), !GetParam().stillOpen) << "back in the start menu";
  EXPECT_FALSE(game::Locator::GetUIHandler()->gameMenuUIWindow->IsOpen())
      << "the key never reaches the game menu behind the dialog";
  // Holds for Enter with a life too: the retry leads to the start menu and has not yet cost
  // anything.
  EXPECT_EQ(Hero().lives, GetParam().lives);
}

// Escape leaves the dialog open while a life remains, but closes it when there is none and going
// home is all that is left. Enter closes it either way.
INSTANTIATE_TEST_SUITE_P(Keys, RetryKeys,
                         testing::Values(RetryCase{"EnterWithALife", 1, Key::kReturn, false},
                                         RetryCase{"EscapeWithALife", 1, Key::kEscape, true},
                                         RetryCase{"EnterWithoutLives", 0, Key::kReturn, false},
                                         RetryCase{"EscapeWithoutLives", 0, Key::kEscape, false}),
                         [](const testing::TestParamInfo<RetryCase>& info) {
                           return info.param.what;
                         });

TEST_F(DialogKeysTest, TheNoLivesDialogClosesOnEitherKey) {
  for (const Key key : {Key::kReturn, Key::kEscape}) {
    // Without lives Continue opens the dialog and starts no fight, so the state is still TOWN
    // after closing.
    Hero().lives = 0;
    Game().Continue();
    ASSERT_TRUE(Game().noLivesLeftDialog->IsOpen());
    Press(key);
    EXPECT_FALSE(Game().noLivesLeftDialog->IsOpen());
    EXPECT_EQ(Game().STATE, game::Game::TOWN);
  }
}

TEST_F(DialogKeysTest, EscapeOnABoxOverTheBagClosesTheBoxAloneAndEnterRunsNothing) {
  Game().NewGame();
  Advance(3.1);
  ui::UIHandler& hud = *game::Locator::GetUIHandler();
  hud.InventoryButtonPressed();
  int confirmed = 0;
  for (const Key key : {Key::kEscape, Key::kReturn}) {
    // The callback counts confirmations. Enter must not run it, because the box starts with the
    // focus on cancel.
    Box().Open({}, "Sell?", "", "SELL", [&confirmed] { ++confirmed; });
    Press(key);
    EXPECT_FALSE(Box().IsOpen());
    EXPECT_TRUE(hud.inventoryUIWindow->IsOpen()) << "the bag behind the box stays open";
  }
  EXPECT_EQ(confirmed, 0);
  // With the box gone the same key now reaches the bag, which shows that the box had kept it from
  // there.
  Press(Key::kEscape);
  EXPECT_FALSE(hud.inventoryUIWindow->IsOpen());
}

TEST_F(DialogKeysTest, EscapeEndsTheGreetingForGood) {
  Advance(2);  // the elder speaks
  ASSERT_NE(runtime.scene().FindByName("GreetingDialog"), nullptr);
  Press(Key::kEscape);
  EXPECT_EQ(runtime.scene().FindByName("GreetingDialog"), nullptr);
  // Read with a default of 0, so the 1 can only be a stored value.
  EXPECT_EQ(platform::Preferences::GetInt("100", 0), 1) << "not shown again";
  EXPECT_TRUE(Game().gameMenu->IsOn());
}

}  // namespace
