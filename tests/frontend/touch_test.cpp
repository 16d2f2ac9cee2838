#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/window.h"
#include "platform/runtime.h"
#include "platform/widgets/button.h"

namespace frontend {
namespace {

// A finger on the screen acts as the pointer: a tap presses a button.
TEST(Touch, ATapPressesTheButtonUnderTheFinger) {
  std::string failure;
  std::unique_ptr<Window> window = Window::Open(failure);
  ASSERT_NE(window, nullptr) << failure;
  platform::Runtime runtime;
  auto& button = runtime.scene().CreateObject("Button").AddComponent<platform::Button>();
  button.rect = {320, 180, 160, 90};
  int pressed = 0;
  button.onClick.Add([&pressed] { ++pressed; });
  runtime.Frame(1.0 / 60);

  auto finger = [](Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
  };
  // The button's middle, (400, 225) on the 1280 × 720 canvas, as a share of the window.
  finger(SDL_FINGERDOWN, 400.0f / 1280, 225.0f / 720);
  finger(SDL_FINGERUP, 400.0f / 1280, 225.0f / 720);
  window->PumpEvents(runtime.scene());
  EXPECT_EQ(pressed, 1);

  finger(SDL_FINGERDOWN, 0.9f, 0.9f);
  finger(SDL_FINGERUP, 0.9f, 0.9f);
  window->PumpEvents(runtime.scene());
  EXPECT_EQ(pressed, 1) << "a tap elsewhere presses nothing";
}

}  // namespace
}  // namespace frontend
