/*
 * Builds the settings window in two columns: steppers and switches on the left change a
 * GameSettings component, key buttons on the right make a KeyBindings component listen for a key.
 * Both components live on the logic object passed in. The row builders return the value labels,
 * which are stored in GameSettings so that it can write the current values into them. Key captions
 * work the other way: KeyBindings holds an onChanged function set here, which rewrites the
 * captions and the action bar's key hints.
 */
#include "content/settings_ui.h"

#include <string>
#include <vector>

#include "content/widget_builders.h"
#include "platform/handle.h"
#include "platform/key_names.h"
#include "platform/widgets/spell_slot.h"
#include "spells/spell_logic.h"
#include "ui/game_settings.h"
#include "ui/key_bindings.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::Rect;

constexpr int kLayer = 55;
constexpr Rect kArea{200, 46, 880, 628};
constexpr float kLeft = kArea.x + 30;
constexpr float kRight = kArea.x + 490;
constexpr float kTop = kArea.y + 110;
// Rows are 48 high, so a step of 66 leaves a gap of 18. The six left rows start at 156, 222, 288,
// 354, 420 and 486.
constexpr float kRowStep = 66;
constexpr float kKeyStep = 54;
constexpr float kTextSize = 20;

platform::Label& Caption(platform::Scene& scene, GameObject& parent, const char* name, Rect rect,
                         const std::string& text) {
  platform::Label& label =
      AddLabel(scene, &parent, name, rect, text, kTextSize, kParchment, platform::TextAlign::kLeft);
  label.layer = kLayer + 1;
  return label;
}

platform::Button& SmallButton(platform::Scene& scene, GameObject& parent, const char* name,
                              Rect rect, const char* caption) {
  platform::Button& button = AddButton(scene, &parent, name, rect, caption);
  button.layer = kLayer + 1;
  return button;
}

// "Music volume   [-]  80 %  [+]", and the same for the interface size
platform::Label* StepperRow(platform::Scene& scene, GameObject& window, int row, const char* name,
                            const char* caption, ui::GameSettings& settings,
                            void (ui::GameSettings::*change)(int)) {
  // Both buttons call the same member function, with -1 on the left and +1 on the right, so the
  // size of a step and its limits are up to GameSettings. The value label starts empty; the caller
  // hands the returned pointer to the settings.
  const float y = kTop + static_cast<float>(row) * kRowStep;
  const std::string base = name;
  Caption(scene, window, (base + "Caption").c_str(), {kLeft, y, 200, 48}, caption);
  OnPress(SmallButton(scene, window, (base + "Lower").c_str(), {kLeft + 220, y, 52, 48}, "-"),
          settings, [change](ui::GameSettings& s) { (s.*change)(-1); });
  platform::Label& value = AddLabel(scene, &window, "Value", {kLeft + 276, y, 76, 48}, "",
                                    kTextSize, kGold, platform::TextAlign::kCenter, true);
  value.layer = kLayer + 1;
  OnPress(SmallButton(scene, window, (base + "Raise").c_str(), {kLeft + 356, y, 52, 48}, "+"),
          settings, [change](ui::GameSettings& s) { (s.*change)(1); });
  return &value;
}

// "Fullscreen   [Off]"
platform::Label* SwitchRow(platform::Scene& scene, GameObject& window, int row, const char* name,
                           const char* caption, ui::GameSettings& settings,
                           void (ui::GameSettings::*toggle)()) {
  // The button spans kLeft + 268 to kLeft + 408, so its right edge lines up with that of the
  // stepper's + button. Its own caption shows the state, and this is the label returned.
  const float y = kTop + static_cast<float>(row) * kRowStep;
  Caption(scene, window, (std::string(name) + "Caption").c_str(), {kLeft, y, 240, 48}, caption);
  const LabelledButton button =
      AddLabelledButton(scene, &window, name, {kLeft + 268, y, 140, 48}, "", kLayer + 1);
  OnPress(*button.button, settings, [toggle](ui::GameSettings& s) { (s.*toggle)(); });
  return button.caption;
}

struct KeyRow {
  ui::BoundAction action;
  const char* caption;
};

constexpr KeyRow kKeyRows[] = {
    {ui::BoundAction::kCast1, "Cast slot 1"}, {ui::BoundAction::kCast2, "Cast slot 2"},
    {ui::BoundAction::kCast3, "Cast slot 3"}, {ui::BoundAction::kCast4, "Cast slot 4"},
    {ui::BoundAction::kCast5, "Cast slot 5"}, {ui::BoundAction::kCast6, "Cast slot 6"},
    {ui::BoundAction::kJump, "Jump"},         {ui::BoundAction::kMenu, "Game menu"},
};

// The action bar's slots in cast order; each shows the key that casts it.
std::vector<Handle<platform::SpellSlot>> BarSlots(const platform::Scene& scene) {
  // A slot that isn't found still gets an empty handle: the index must stay the slot number minus
  // one, because it is later cast to a BoundAction. Without an ActionBar the list is simply empty.
  std::vector<Handle<platform::SpellSlot>> slots;
  const GameObject* bar = scene.FindByName("ActionBar");
  for (int id = 1; bar != nullptr && id <= spells::SpellLogic::TOTAL_SPELLS; ++id) {
    const GameObject* slot = bar->Find("Slot" + std::to_string(id));
    slots.emplace_back(slot != nullptr ? slot->GetComponent<platform::SpellSlot>() : nullptr);
  }
  return slots;
}

// One button per action showing its key; a press listens for the new key. The bar's
// slots show their cast keys too, so a changed key shows there at once.
void BuildKeyRows(platform::Scene& scene, GameObject& window, ui::KeyBindings& bindings) {
  AddLabel(scene, &window, "KeysHeading", {kRight, kArea.y + 64, 360, 36}, "Keys", 24, kGold,
           platform::TextAlign::kLeft, true)
      .layer = kLayer + 1;
  std::vector<Handle<platform::Label>> captions;
  for (std::size_t i = 0; i < std::size(kKeyRows); ++i) {
    const KeyRow& row = kKeyRows[i];
    const float y = kArea.y + 104 + static_cast<float>(i) * kKeyStep;
    Caption(scene, window, "KeyCaption", {kRight, y, 200, 46}, row.caption);
    const LabelledButton button =
        AddLabelledButton(scene, &window, "KeyButton", {kRight + 210, y, 150, 46}, "", kLayer + 1);
    captions.push_back(button.caption);
    const ui::BoundAction action = row.action;
    OnPress(*button.button, bindings, [action](ui::KeyBindings& b) { b.Listen(action); });
  }
  // The 8 is the number of rows in kKeyRows, which puts the hint at y = 46 + 104 + 432 = 582, just
  // under the last button. Adding a row means changing it.
  platform::Label& hint =
      Caption(scene, window, "EscapeHint", {kRight, kArea.y + 104 + 8 * kKeyStep, 360, 30},
              "Esc always opens and closes the menu.");
  hint.fontSize = 16;
  // The labels, slots and bindings may be gone when this function runs, so they are held by handle
  // and skipped once expired. The slots are looked up once, so the action bar must be built before
  // this window.
  Handle<ui::KeyBindings> owner(&bindings);
  const std::vector<Handle<platform::SpellSlot>> barSlots = BarSlots(scene);
  bindings.onChanged = [owner, captions, barSlots] {
    ui::KeyBindings* b = owner.Get();
    if (b == nullptr) return;
    for (std::size_t i = 0; i < barSlots.size(); ++i) {
      if (platform::SpellSlot* slot = barSlots[i].Get()) {
        // Index 0 has to be the action for Slot1, index 1 for Slot2 and so on, so the cast actions
        // must be the first values of BoundAction, in slot order.
        slot->keyHint = platform::KeyName(b->KeyFor(static_cast<ui::BoundAction>(i)));
      }
    }
    for (std::size_t i = 0; i < captions.size(); ++i) {
      platform::Label* label = captions[i].Get();
      if (label == nullptr) continue;
      const ui::BoundAction action = kKeyRows[i].action;
      // The action being listened for shows the prompt in place of its key, so the start and end
      // of listening have to raise onChanged too for the caption to follow.
      label->text = b->listening() == action ? "Press a key" : platform::KeyName(b->KeyFor(action));
    }
  };
  // The buttons were made with empty captions, so this first call fills them and the bar's hints.
  bindings.onChanged();
}

}  // namespace

platform::Window& BuildSettingsWindow(platform::Scene& scene, GameObject& logic) {
  GameObject& object = scene.CreateObject("SettingsWindow");
  auto& window = object.AddComponent<platform::Window>();
  window.rect = kArea;
  window.layer = kLayer;
  AddLabel(scene, &object, "Heading", {kArea.x, kArea.y + 12, kArea.w, 44}, "Settings", 32, kGold,
           platform::TextAlign::kCenter, true)
      .layer = kLayer + 1;
  auto& settings = logic.AddComponent<ui::GameSettings>();
  settings.musicVolumeText = StepperRow(scene, object, 0, "MusicVolume", "Music volume", settings,
                                        &ui::GameSettings::ChangeMusicVolume);
  settings.effectsVolumeText = StepperRow(scene, object, 1, "EffectsVolume", "Effects volume",
                                          settings, &ui::GameSettings::ChangeEffectsVolume);
  settings.fullscreenText = SwitchRow(scene, object, 2, "Fullscreen", "Fullscreen", settings,
                                      &ui::GameSettings::ToggleFullscreen);
  settings.qualityMarksText = SwitchRow(scene, object, 3, "QualityLetters", "Quality letters",
                                        settings, &ui::GameSettings::ToggleQualityMarks);
  settings.hoverTooltipsText = SwitchRow(scene, object, 4, "HoverTooltips", "Tooltips on hover",
                                         settings, &ui::GameSettings::ToggleHoverTooltips);
  settings.uiScaleText = StepperRow(scene, object, 5, "UiScale", "Interface size", settings,
                                    &ui::GameSettings::ChangeUiScale);
  // Bindings that are already on the logic object are reused; a second component would leave two
  // sets of keys.
  auto* bindings = logic.GetComponent<ui::KeyBindings>();
  if (bindings == nullptr) bindings = &logic.AddComponent<ui::KeyBindings>();
  BuildKeyRows(scene, object, *bindings);
  Handle<platform::Window> self(&window);
  SmallButton(scene, object, "CloseButton",
              {kArea.x + kArea.w / 2 - 80, kArea.y + kArea.h - 66, 160, 50}, "Close")
      .onClick.Add([self] {
        if (platform::Window* w = self.Get()) w->Hide();
      });
  // Built hidden; the caller gets the window back and shows it when wanted.
  window.Hide();
  return window;
}

}  // namespace content
