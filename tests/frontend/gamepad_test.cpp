/*
 * Plays the fight scene through a virtual SDL game controller. A test sets a button on the
 * joystick, Pump passes the resulting SDL events to Gamepads together with the runtime's input,
 * and the next frame lets the game react. SDL's devices and event queue are shared by the whole
 * process, so the fixture has to take down what it set up, in the right order.
 */
#include <SDL2/SDL.h>

#include "frontend/gamepads.h"
#include "game/fight_scene.h"
#include "platform/widgets/spell_slot.h"
#include "spells/ui_spell_info.h"
#include "ui/gamepad_logic.h"

namespace frontend {
namespace {

// The real scene played with a virtual gamepad that SDL reports like a plugged-in one.
class GamepadTest : public testing_support::FightScene {
 protected:
  void SetUp() override {
    FightScene::SetUp();
    lootWindowCloser->enabled = false;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // Gamepads is created only once SDL's events are running, which is why it sits in an optional.
    pads.emplace();
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // Attaching the device only queues an event; the pad is counted once Pump has delivered it.
    Pump();
    ASSERT_EQ(pads->connected(), 1) << "the pad is found as it is plugged in";
  }
  // The pad is detached and pumped while Gamepads still exists, so that it sees the removal before
  // it is destroyed and SDL is shut down.
  void TearDown() override {
    if (joystick != nullptr) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    Pump();
    pads.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    FightScene::TearDown();
  }

  void Pump() {
    SDL_JoystickUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) pads->Handle(event, runtime.input());
  }
  // A press and release of a button, a frame each, as a player's thumb makes them.
  void Tap(SDL_GameControllerButton button) {
    // SDL only notes the new state here; the button event appears at the joystick update in Pump.
    SDL_JoystickSetVirtualButton(joystick, button, 1);
    Pump();
    runtime.Frame(1.0 / 60);
    SDL_JoystickSetVirtualButton(joystick, button, 0);
    Pump();
    runtime.Frame(1.0 / 60);
  }
  float Potions() {
    return std::dynamic_pointer_cast<spells::UISpellInfo>(
               platform::SpellSlot::GetSlotsWithId(1).at(0)->record())
        ->Value;
  }

  std::optional<Gamepads> pads;
  // A device of -1 and a null joystick mean that there is nothing to release, which TearDown
  // checks.
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(GamepadTest, APressesTheFocusedMenuButtonCastsInTheFightAndStartOpensTheMenu) {
  Tap(SDL_CONTROLLER_BUTTON_A);  // the ring comes onto the start menu's first button
  Tap(SDL_CONTROLLER_BUTTON_A);  // and presses it: a new game
  Advance(3.1);
  ASSERT_FALSE(game::Locator::GetUIHandler()->IsStartCanvasShowing());

  Hero().hp = 10;
  const float before = Potions();
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FLOAT_EQ(Potions(), before - 1) << "A casts slot 1, the potion";

  Tap(SDL_CONTROLLER_BUTTON_START);
  platform::Window& menu = *game::Locator::GetUIHandler()->gameMenuUIWindow;
  EXPECT_TRUE(menu.IsOpen());
  EXPECT_EQ(runtime.clock().TimeScale(), 0);
  // The game clock stands still while the menu is open, but Tap's frames must still move the ring
  // and press Resume.
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  auto* ring = game::Locator::GetGameLogic()->GetComponent<ui::GamepadLogic>();
  ASSERT_NE(ring->focused(), nullptr);
  EXPECT_EQ(ring->focused()->gameObject().name(), "ResumeButton");
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(menu.IsOpen()) << "A pressed Resume";
  EXPECT_EQ(runtime.clock().TimeScale(), 1);
}

TEST_F(GamepadTest, APulledPadIsClosedAndAPluggedOneFound) {
  SDL_JoystickClose(joystick);
  // Clearing both handles keeps TearDown from closing the pad a second time if a check fails
  // before the new one is attached.
  joystick = nullptr;
  SDL_JoystickDetachVirtual(device);
  device = -1;
  Pump();
  EXPECT_EQ(pads->connected(), 0);
  device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  joystick = SDL_JoystickOpen(device);
  Pump();
  EXPECT_EQ(pads->connected(), 1);
}

}  // namespace
}  // namespace frontend
