/*
 * Draws the game scene with ads switched on and checks fixed screen points against the colours
 * expected there. The ad service, game id and preferences are reached through static or free
 * functions, not through the runtime, so the fixture sets them before loading and puts them back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "combat/character_data.h"
#include "content/lives_ui.h"
#include "content/scenes.h"
#include "frontend/canvas_fixture.h"
#include "frontend/screenshot.h"
#include "game/game.h"
#include "game/locator.h"
#include "platform/ads/ad_service.h"
#include "platform/preferences.h"

namespace frontend {
namespace {

// The real game scene with ads on, drawn headless.
class LivesScreens : public CanvasTest {
 protected:
  LivesScreens() {
    platform::Preferences::Use(nullptr);
    platform::AdService::Shared().Reset();
    // The id is set before the scenes are registered and loaded, so it is in place when the game
    // scene is built.
    content::SetAdGameId("1234567");
    content::RegisterScenes(runtime);
    runtime.LoadScene(content::kGameScene);
    runtime.Frame(1.0 / 60);
  }
  ~LivesScreens() override {
    content::SetAdGameId("");
    platform::AdService::Shared().Reset();
    platform::Preferences::Use(nullptr);
  }
  bool Is(Rgb colour, int x, int y) const { return Near(Pixel(x, y), colour, 4); }
};

TEST_F(LivesScreens, AFallenHeroWithoutLivesSeesRetryGreyedAndTheAdOffered) {
  game::Game& game = *game::Locator::GetGame();
  game.NewGame();
  runtime.Advance(3.1);
  combat::CharacterData& hero = *game::Locator::GetPlayerCharacterData();
  // Lives must be 0 before the blow lands, since this screen is the one for a death with none
  // left.
  hero.lives = 0;
  hero.TakeDamage(1e6f, false, 1, 0, nullptr);
  runtime.Advance(0.1);
  Draw();
  EXPECT_TRUE(Is({70, 70, 74}, 544, 404)) << "the Retry button is greyed";
  EXPECT_TRUE(Is({52, 74, 112}, 494, 470)) << "the ad button is offered";
}

TEST_F(LivesScreens, ATestAdCoversTheWholeScreenWithItsSkipButtonOnTop) {
  platform::AdService::Shared().Show("rewardedVideo");
  runtime.Frame(1.0 / 60);
  Draw();
  // Two points lie near opposite corners of the 1280 by 720 canvas, so an ad that leaves a border
  // fails.
  for (const auto& [x, y] : {std::pair{4, 4}, std::pair{640, 600}, std::pair{1275, 715}}) {
    EXPECT_TRUE(Is({20, 26, 41}, x, y)) << x << ", " << y;
  }
  EXPECT_TRUE(Is({52, 74, 112}, 1084, 44)) << "the Skip button";
}

}  // namespace
}  // namespace frontend
