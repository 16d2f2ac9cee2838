#include "frontend/text_entry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frontend/key_mapping.h"
#include "platform/runtime.h"
#include "platform/widgets/input_field.h"

namespace frontend {
namespace {

SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode code) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = code;
  return event;
}

SDL_Event Text(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  return event;
}

// What the window does with an event: the focused field first, the game's keys after.
void Pump(platform::Runtime& runtime, const SDL_Event& event) {
  if (RouteTextEntry(runtime.scene(), event)) return;
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) ReportKey(runtime.input(), event.key);
}

TEST(TextEntryTest, KeysGoToTheFocusedFieldAndNotToTheGame) {
  platform::Runtime runtime;
  auto& field = runtime.scene().CreateObject("field").AddComponent<platform::InputField>();
  field.rect = {0, 0, 200, 40};
  int ends = 0;
  field.onEndEdit.Add([&] { ++ends; });

  field.Click();
  Pump(runtime, Key(SDL_KEYDOWN, SDLK_1, SDL_SCANCODE_1));
  Pump(runtime, Text("1"));
  Pump(runtime, Text("a"));
  Pump(runtime, Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE));
  Pump(runtime, Text("b"));
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(field.text(), "1b");
  EXPECT_FALSE(runtime.input().GetKeyDown(platform::Key::kAlpha1)) << "typing casts no spell";

  Pump(runtime, Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN));
  EXPECT_EQ(ends, 1);
  Pump(runtime, Key(SDL_KEYDOWN, SDLK_1, SDL_SCANCODE_1));
  runtime.Frame(1.0 / 60);
  EXPECT_TRUE(runtime.input().GetKeyDown(platform::Key::kAlpha1)) << "after Enter keys play again";
}

}  // namespace
}  // namespace frontend
