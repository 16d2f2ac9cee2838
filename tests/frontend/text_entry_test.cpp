/*
 * Sends hand-made SDL events through the text entry routing and checks the field's text, caret and
 * focus. Pump follows the window's order: an event goes to the focused field first and reaches the
 * game's input only if the field did not take it. Key and text events arrive separately, as SDL
 * reports them, so typing one character may need both. Caret placement by pointer is tested at two
 * interface scales, with text widths measured by the same fonts that the routing uses.
 */
#include "frontend/text_entry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frontend/input_field_layout.h"
#include "frontend/key_mapping.h"
#include "platform/display_options.h"
#include "platform/runtime.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/ui_scale.h"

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
  // Copying at most one byte less than the array leaves the last zero of the cleared event in
  // place, so the text is terminated even when it is cut.
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  return event;
}

SDL_Event Press(float x, float y) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = static_cast<Sint32>(x);
  event.button.y = static_cast<Sint32>(y);
  return event;
}

Fonts& TestFonts() {
  // One set of fonts serves the whole run, so it is created on first use and not for each event.
  static Fonts fonts;
  return fonts;
}

// What the window does with an event: the focused field first, the game's keys after.
void Pump(platform::Runtime& runtime, const SDL_Event& event) {
  // True means the field took the event, and the game must not see it as well.
  if (RouteTextEntry(runtime.scene(), event, TestFonts())) return;
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) ReportKey(runtime.input(), event.key);
}

TEST(TextEntryTest, KeysGoToTheFocusedFieldAndNotToTheGame) {
  platform::Runtime runtime;
  auto& field = runtime.scene().CreateObject("field").AddComponent<platform::InputField>();
  field.rect = {0, 0, 200, 40};
  int ends = 0;
  field.onEndEdit.Add([&] { ++ends; });

  field.Click();
  // A real press of this key gives a key event and then a text event. The first must be swallowed
  // although it adds no character, or the game would act on it.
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
  // Enter has ended the edit, so the same key event now passes through to the game.
  Pump(runtime, Key(SDL_KEYDOWN, SDLK_1, SDL_SCANCODE_1));
  runtime.Frame(1.0 / 60);
  EXPECT_TRUE(runtime.input().GetKeyDown(platform::Key::kAlpha1)) << "after Enter keys play again";
}

TEST(TextEntryTest, CaretKeysMoveTheCaretAndDeleteTakesTheCharacterAfterIt) {
  platform::Runtime runtime;
  auto& field = runtime.scene().CreateObject("field").AddComponent<platform::InputField>();
  field.Focus();
  // The scancode is left unknown because the field tells these keys by their keycode.
  const auto key = [&](SDL_Keycode code) { Pump(runtime, Key(SDL_KEYDOWN, code, {})); };
  Pump(runtime, Text("ac"));
  // The caret stands after "ac" and steps back between the two letters, so the "b" goes in the
  // middle.
  key(SDLK_LEFT);
  Pump(runtime, Text("b"));
  EXPECT_EQ(field.text(), "abc");
  key(SDLK_HOME);
  key(SDLK_DELETE);
  EXPECT_EQ(field.text(), "bc");
  // From the start of "bc" the caret moves behind the "b", and the dash makes "b-c". End and
  // Backspace then take the "c".
  key(SDLK_RIGHT);
  Pump(runtime, Text("-"));
  key(SDLK_END);
  key(SDLK_BACKSPACE);
  EXPECT_EQ(field.text(), "b-");
}

TEST(TextEntryTest, APressOnAFieldPutsItsCaretNearestToThePointerAtEveryInterfaceSize) {
  for (const float uiScale : {1.0f, 1.5f}) {
    // This option is shared by the whole process, so it is set before the scene is built and put
    // back to defaults after the loop.
    platform::DisplayOptions::Current().uiScale = uiScale;
    platform::Runtime runtime;
    auto& object = runtime.scene().CreateObject("field");
    object.AddComponent<platform::ScaleGroup>();
    auto& field = object.AddComponent<platform::InputField>();
    field.rect = {100, 100, 400, 40};
    field.SetTextWithoutNotify("WWii");
    // Where the interface scale draws the field and its text.
    const platform::ScaleFrame frame = platform::UiScaling(runtime.scene()).FrameOf(field);
    ASSERT_FLOAT_EQ(frame.scale, uiScale);
    const platform::Rect r = frame.Apply(field.rect);
    const float start = r.x + kFieldTextInset * frame.scale;
    const float wide = FieldTextWidth(TestFonts(), field, frame.scale, "W");
    // With no width for a letter all the caret positions would coincide, and the cases below would
    // mean nothing.
    ASSERT_GT(wide, 0) << "the test needs the system font";
    const float twoWide = FieldTextWidth(TestFonts(), field, frame.scale, "WW");
    // Positions are taken from the letter widths: 0.3 of the first W is nearer its left edge, 0.8
    // nearer its right. A press in the empty space after the text gives 4, the length of "WWii".
    for (const auto& [x, caret] : std::vector<std::pair<float, std::size_t>>{
             {start - 8, 0},
             {start + wide * 0.3f, 0},
             {start + wide * 0.8f, 1},
             {start + twoWide + 1, 2},
             {r.x + r.w - 4, 4},
         }) {
      // Starting from 2 means the four cases that expect another place fail if the press leaves
      // the caret alone.
      field.PlaceCaret(2);
      EXPECT_FALSE(RouteTextEntry(runtime.scene(), Press(x, r.y + r.h / 2), TestFonts()))
          << "the press goes on to the widgets, whose click focuses the field";
      EXPECT_EQ(field.caret(), caret) << "x " << x << " at " << uiScale;
    }
    // A press elsewhere leaves the caret and ends the edit.
    field.Focus();
    field.PlaceCaret(1);
    Pump(runtime, Press(1270, 710));
    EXPECT_EQ(field.caret(), 1u);
    EXPECT_FALSE(field.IsFocused());
  }
  platform::DisplayOptions::Current() = {};
}

}  // namespace
}  // namespace frontend
