/*
 * Boots the runtime into the loading scene, steps frames until another scene has taken its place,
 * then checks the result twice: through the game's objects and through one pixel of the drawn
 * canvas. Nothing is drawn during the frame loop. The single Draw comes after the object checks,
 * so the pixel shows the state they looked at.
 */
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "frontend/canvas_fixture.h"
#include "game/game.h"
#include "game/locator.h"
#include "items/inventory.h"
#include "platform/preferences.h"
#include "platform/sprites/sprite_rig.h"
#include "platform/widgets/button.h"
#include "platform/widgets/spell_slot.h"
#include "platform/widgets/ui_layer.h"
#include "ui/ui_handler.h"

namespace frontend {
namespace {

// A fresh install started as the program starts it: the loading scene, then frames
// until the game scene has replaced it.
class FirstFrameTest : public CanvasTest {
 protected:
  FirstFrameTest() {
    platform::Preferences::Use(nullptr);
    content::RegisterScenes(runtime);
    runtime.LoadScene(content::kLoadingScene);
  }
  // Use is a static call, so its effect outlives the fixture; the same call at both ends gives the
  // next test the same start.
  ~FirstFrameTest() override { platform::Preferences::Use(nullptr); }
};

TEST_F(FirstFrameTest, TheFirstFrameAfterLoadingIsTheFinishedStartMenu) {
  const platform::Scene* loading = &runtime.scene();
  // A change of the scene's address marks the switch. The cap of 100 frames, about 1.7 seconds of
  // game time, keeps a loading scene that never ends from hanging the test.
  for (int frame = 0; frame < 100 && &runtime.scene() == loading; ++frame) runtime.Frame(1.0 / 60);
  // The frame that switched scenes is the one the player sees next.
  game::Game* game = game::Locator::GetGame();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->gameMenu->IsOn());
  EXPECT_FALSE(game->hud->IsOn()) << "no HUD bars over the menu";
  const platform::GameObject* continueButton = game::Locator::GetUIHandler()->continueButton.Get();
  ASSERT_NE(continueButton, nullptr);
  EXPECT_FALSE(continueButton->GetComponent<platform::Button>()->IsShown())
      << "no Continue on a fresh install";
  const auto* rig = game::Locator::GetPlayer()->GetComponentInChildren<platform::SpriteRig>();
  EXPECT_NE(rig->Layers().meleeWeapon, nullptr) << "the hero holds the starting sword";
  EXPECT_TRUE(platform::SpellSlot::GetSlotsWithId(1).at(0)->IsAssigned()) << "the bar is filled";

  Draw();
  const platform::Rect& button = continueButton->GetComponent<platform::Button>()->rect;
  // The sample lies 6 pixels in from the button's top-left corner. The check passes when that
  // pixel is not the button blue.
  const Rgb face = Pixel(static_cast<int>(button.x) + 6, static_cast<int>(button.y) + 6);
  EXPECT_FALSE(Near(face, {52, 74, 112}, 4)) << "the Continue button is drawn";
}

}  // namespace
}  // namespace frontend
