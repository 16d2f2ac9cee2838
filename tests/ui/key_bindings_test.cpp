/*
 * Checks rebinding keys, listening for a new key and loading stored bindings. Bindings are written
 * to Preferences as key names, and a new KeyBindings component reads them when it starts. Each
 * test therefore begins with an empty store and uses Fresh for a component that has already
 * loaded.
 */
#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "platform/runtime.h"
#include "ui/key_bindings.h"

namespace ui {
namespace {

using platform::Key;
using platform::Preferences;

class Bindings : public testing::Test {
 protected:
  Bindings() { Preferences::Use(nullptr); }
  ~Bindings() override { Preferences::Use(nullptr); }

  // Calling it again adds a second component that loads what the first one stored, which serves as
  // a restart.
  KeyBindings& Fresh() {
    auto& bindings = runtime.scene().CreateObject("Logic").AddComponent<KeyBindings>();
    runtime.Frame(1.0 / 60);
    return bindings;
  }
  // No frame follows the release, so a test can look at the state right after the frame that saw
  // the key.
  void Press(Key key) {
    runtime.input().KeyPressed(key);
    runtime.Frame(1.0 / 60);
    runtime.input().KeyReleased(key);
  }

  platform::Runtime runtime;
};

TEST_F(Bindings, AKeyTakenByAnotherActionIsSwappedAndBothAreStored) {
  KeyBindings& bindings = Fresh();
  // Cast 1 starts on key 1 and cast 3 on key 3. Taking 3 for cast 1 hands key 1 to cast 3, so no
  // action loses its key.
  EXPECT_TRUE(bindings.Bind(BoundAction::kCast1, Key::kAlpha3));
  EXPECT_EQ(bindings.KeyFor(BoundAction::kCast1), Key::kAlpha3);
  EXPECT_EQ(bindings.KeyFor(BoundAction::kCast3), Key::kAlpha1);
  EXPECT_EQ(Preferences::GetString("KEY_CAST_1"), "3");
  EXPECT_EQ(Preferences::GetString("KEY_CAST_3"), "1");

  EXPECT_TRUE(bindings.Bind(BoundAction::kJump, Key::kUpArrow));
  EXPECT_FALSE(bindings.Bind(BoundAction::kMenu, Key::kEscape)) << "Escape stays the menu's";
  EXPECT_EQ(bindings.KeyFor(BoundAction::kMenu), Key::kM);

  KeyBindings& later = Fresh();
  EXPECT_EQ(later.KeyFor(BoundAction::kCast1), Key::kAlpha3) << "kept across a restart";
  EXPECT_EQ(later.KeyFor(BoundAction::kCast3), Key::kAlpha1);
  EXPECT_EQ(later.KeyFor(BoundAction::kJump), Key::kUpArrow);
}

TEST_F(Bindings, ListeningTakesTheNextKeyAndEscapeGivesUp) {
  KeyBindings& bindings = Fresh();
  int changes = 0;
  bindings.onChanged = [&changes] { ++changes; };
  bindings.Listen(BoundAction::kCast2);
  EXPECT_TRUE(bindings.HoldsKeyboard());
  Press(Key::kQ);
  EXPECT_EQ(bindings.KeyFor(BoundAction::kCast2), Key::kQ);
  EXPECT_TRUE(bindings.HoldsKeyboard()) << "the key is not seen by others in its frame";
  runtime.Frame(1.0 / 60);
  EXPECT_FALSE(bindings.HoldsKeyboard());

  bindings.Listen(BoundAction::kCast2);
  Press(Key::kEscape);
  EXPECT_FALSE(bindings.listening());
  EXPECT_EQ(bindings.KeyFor(BoundAction::kCast2), Key::kQ);
  // Two rounds of listening, one ended by a key and one by Escape, report four changes in total.
  EXPECT_EQ(changes, 4);
}

TEST_F(Bindings, ADamagedStoreFallsBackToTheDefaults) {
  struct Case {
    const char* key;
    const char* value;
  };
  // An unknown key name, the reserved Escape, and a key that is already the default of cast 2. In
  // each case cast 1 returns to key 1 and cast 2 keeps key 2.
  for (const Case& c :
       {Case{"KEY_CAST_1", "Banana"}, Case{"KEY_CAST_1", "Esc"}, Case{"KEY_CAST_1", "2"}}) {
    Preferences::Use(nullptr);
    Preferences::SetString(c.key, c.value);
    KeyBindings& bindings = Fresh();
    EXPECT_EQ(bindings.KeyFor(BoundAction::kCast1), Key::kAlpha1) << c.value;
    EXPECT_EQ(bindings.KeyFor(BoundAction::kCast2), Key::kAlpha2) << c.value;
  }
}

}  // namespace
}  // namespace ui
