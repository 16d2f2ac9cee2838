/*
 * Works the settings window through its named buttons and checks that choices reach the
 * Preferences, the shared DisplayOptions and the key bindings. A restart is played by a second
 * Runtime that loads the same scene in the same process, so stored preferences carry over.
 * DisplayOptions is shared by the whole process and has to be reset by hand, or values still in
 * memory would pass for restored ones. The helpers that read the scene take the Runtime as a
 * parameter so that they serve both runs.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "game/fight_scene.h"
#include "platform/display_options.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/widgets/label.h"
#include "platform/widgets/spell_slot.h"
#include "spells/ui_spell_info.h"
#include "ui/key_bindings.h"

namespace {

using platform::GameObject;
using platform::Key;

// The settings window of the real scene.
class Settings : public testing_support::FightScene {
 protected:
  // The reset comes before the base SetUp, because loading the scene applies the stored options
  // and a later reset would wipe them.
  void SetUp() override {
    platform::DisplayOptions::Current() = {};
    FightScene::SetUp();
  }
  // Options changed by a test would otherwise leak into tests that run later in this process.
  void TearDown() override {
    platform::DisplayOptions::Current() = {};
    FightScene::TearDown();
  }

  // Returns a reference, so a missing window is reported by an exception and not by null.
  static GameObject& Window(platform::Runtime& r) {
    for (GameObject* object : r.scene().Objects()) {
      if (object->name() == "SettingsWindow") return *object;
    }
    throw std::runtime_error("no settings window");
  }
  // Neither lookup is checked for null, so the name must belong to an object in the window that
  // carries a Button.
  platform::Button& Button(const char* name) {
    return *Window(runtime).Find(name)->GetComponent<platform::Button>();
  }
  // The values and key captions, in the window's order.
  std::vector<std::string> Values(platform::Runtime& r) {
    std::vector<std::string> values;
    for (GameObject* child : Window(r).children()) {
      // Takes value texts and button captions and passes over plain headings; a button without a
      // label adds nothing.
      if (child->name() == "Value" || child->GetComponent<platform::Button>() != nullptr) {
        if (auto* caption = child->GetComponentInChildren<platform::Label>()) {
          values.push_back(caption->text);
        }
      }
    }
    return values;
  }
};

TEST_F(Settings, ChoicesAreStoredAppliedAtOnceAndKeptAcrossARestart) {
  Window(runtime).GetComponent<platform::Window>()->Show();
  for (int i = 0; i < 3; ++i) Button("MusicVolumeLower").Press();
  for (int i = 0; i < 5; ++i) Button("EffectsVolumeRaise").Press();
  Button("Fullscreen").Press();
  Button("QualityLetters").Press();
  Button("HoverTooltips").Press();
  // Twelve raises run into the upper limit of 150 and stay there, so one step down gives 145.
  for (int i = 0; i < 12; ++i) Button("UiScaleRaise").Press();
  Button("UiScaleLower").Press();
  EXPECT_EQ(platform::Preferences::GetInt("UI_SCALE", -1), 145) << "kept within 75 … 150";
  EXPECT_EQ(platform::Preferences::GetInt("BGM_VOLUME", -1), 50);
  EXPECT_EQ(platform::Preferences::GetInt("SFX_VOLUME", -1), 100) << "kept within 0 … 100";
  // A reference to the shared object, so the same name reads the restored values after the restart
  // below.
  const platform::DisplayOptions& options = platform::DisplayOptions::Current();
  EXPECT_TRUE(options.fullscreen);
  EXPECT_TRUE(options.qualityMarks);
  EXPECT_FALSE(options.hoverTooltips);
  EXPECT_FLOAT_EQ(options.uiScale, 1.45f);
  // Bound before the captions are collected, so the comparison after the restart covers the
  // changed key too.
  game::Locator::GetGameLogic()->GetComponent<ui::KeyBindings>()->Bind(ui::BoundAction::kCast1,
                                                                       Key::kQ);
  const std::vector<std::string> shown = Values(runtime);

  // Without this reset the checks at the end would pass even if nothing had been restored.
  platform::DisplayOptions::Current() = {};
  platform::Runtime restarted;
  content::RegisterScenes(restarted);
  ASSERT_TRUE(restarted.LoadScene(content::kGameScene));
  restarted.Frame(1.0 / 60);
  EXPECT_EQ(Values(restarted), shown);
  EXPECT_TRUE(options.fullscreen && options.qualityMarks && !options.hoverTooltips);
  EXPECT_FLOAT_EQ(options.uiScale, 1.45f);
  EXPECT_EQ(game::Locator::GetGameLogic()->GetComponent<ui::KeyBindings>()->KeyFor(
                ui::BoundAction::kCast1),
            Key::kQ);
}

// A stored interface scale that no button makes is brought into 75 … 150 at the start.
TEST_F(Settings, AStoredInterfaceScaleOutsideItsRangeIsKeptWithinIt) {
  const struct {
    int stored;
    float applied;
  } cases[] = {{400, 1.5f}, {10, 0.75f}, {-100, 0.75f}, {120, 1.2f}};
  // 400 is cut to 150 and applied as 1.5, 10 and -100 are raised to 75 and applied as 0.75, and
  // 120 passes unchanged as 1.2.
  for (const auto& c : cases) {
    platform::Preferences::SetInt("UI_SCALE", c.stored);
    platform::Runtime restarted;
    content::RegisterScenes(restarted);
    ASSERT_TRUE(restarted.LoadScene(content::kGameScene));
    restarted.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(platform::DisplayOptions::Current().uiScale, c.applied) << c.stored;
  }
}

// The bar's slots name the keys that cast them, after a change and after a restart.
TEST_F(Settings, TheBarShowsTheKeysThatCastItsSlots) {
  auto& bindings = *game::Locator::GetGameLogic()->GetComponent<ui::KeyBindings>();
  bindings.Bind(ui::BoundAction::kCast1, Key::kQ);
  bindings.Bind(ui::BoundAction::kCast2, Key::kAlpha3);
  // Binding 3 to the second slot takes it from the third, which gets the second slot's old key 2
  // in exchange; the first slot's Q was in use nowhere else.
  const std::vector<std::string> expected{"Q", "3", "2", "4", "5", "6"};
  const auto hints = [](platform::Runtime& r) {
    std::vector<std::string> shown;
    for (GameObject* object : r.scene().Objects()) {
      // Keeps direct children of the ActionBar, and each of these must carry a SpellSlot because
      // the result is used unchecked.
      if (object->parent() == nullptr || object->parent()->name() != "ActionBar") continue;
      shown.push_back(object->GetComponent<platform::SpellSlot>()->keyHint);
    }
    return shown;
  };
  EXPECT_EQ(hints(runtime), expected);

  platform::Runtime restarted;
  content::RegisterScenes(restarted);
  ASSERT_TRUE(restarted.LoadScene(content::kGameScene));
  restarted.Frame(1.0 / 60);
  EXPECT_EQ(hints(restarted), expected);
}

TEST_F(Settings, ABoundKeyCastsItsSlotAndTheOldKeyNoLonger) {
  Game().NewGame();
  Advance(3.1);
  game::Locator::GetGameLogic()->GetComponent<ui::KeyBindings>()->Bind(ui::BoundAction::kCast1,
                                                                       Key::kQ);
  // Reads the amount left in slot 1 afresh on each call. The at(0) throws if the slot is missing,
  // and the record there must be a UISpellInfo.
  auto potion = [] {
    return std::dynamic_pointer_cast<spells::UISpellInfo>(
               platform::SpellSlot::GetSlotsWithId(1).at(0)->record())
        ->Value;
  };
  Hero().hp = 10;
  const float before = potion();
  // A key press is acted on during the next frame, so each press is followed by one.
  runtime.input().KeyPressed(Key::kAlpha1);
  runtime.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(potion(), before) << "1 is no cast key any more";
  runtime.input().KeyPressed(Key::kQ);
  runtime.Frame(1.0 / 60);
  // Exactly one unit is used up, so a press that cast twice would fail as well.
  EXPECT_FLOAT_EQ(potion(), before - 1);
}

}  // namespace
