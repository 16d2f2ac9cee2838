/*
 * Types a player name into the scene's input field and checks that submitting the edit, not
 * typing, stores it, and that a reloaded scene shows it.
 */
#include <gtest/gtest.h>

#include "game/fight_scene.h"
#include "platform/widgets/input_field.h"

namespace {

class NameFieldTest : public testing_support::FightScene {
 protected:
  platform::InputField& Field() {
    return *game::Locator::GetUIHandler()->playerNameInputField.Get();
  }
};

TEST_F(NameFieldTest, AnEndedEditStoresTheNameAndTheFieldShowsItAfterARestart) {
  platform::InputField& field = Field();
  EXPECT_TRUE(field.IsShown());
  EXPECT_EQ(field.text(), "");
  field.Click();
  field.Insert("Sir Lancelot");
  EXPECT_EQ(platform::Preferences::GetString(game::Game::PLAYER_NAME), "")
      << "the name is stored when the edit ends";
  field.Submit();
  EXPECT_EQ(platform::Preferences::GetString(game::Game::PLAYER_NAME), "Sir Lancelot");

  // The field is looked up again after the reload, since `field` was taken from the scene before
  // it.
  ASSERT_TRUE(runtime.LoadScene(content::kGameScene));
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(Field().text(), "Sir Lancelot");
}

}  // namespace
