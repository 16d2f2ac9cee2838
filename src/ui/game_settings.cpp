/*
 * Keeps the settings in the preference store and mirrors the display ones into the shared
 * DisplayOptions. Awake loads that mirror, and Start then fills the labels from it. Each change
 * stores its value before calling Refresh, because Refresh reads volumes and scale back from the
 * store and the on/off options from the mirror.
 */
#include "ui/game_settings.h"

#include <algorithm>

#include "platform/display_options.h"
#include "platform/preferences.h"
#include "ui/ui_handler.h"

namespace ui {
namespace {

using platform::Preferences;

// Flags are stored as integers, and a value other than 0 reads as on.
bool Flag(const char* key, bool byDefault) {
  return Preferences::GetInt(key, byDefault ? 1 : 0) != 0;
}

void SetFlag(const char* key, bool on) {
  Preferences::SetInt(key, on ? 1 : 0);
}

// Starts from the clamped value: a stored 250 counts as 100, so one step down gives 90, and one
// step up from 95 stops at 100.
void ChangeVolume(const char* key, int steps) {
  Preferences::SetInt(
      key, std::clamp(GameSettings::Volume(key) + steps * GameSettings::kVolumeStep, 0, 100));
}

// Labels that are not set are skipped, so the settings apply without them.
void Show(const platform::Handle<platform::Label>& label, const std::string& text) {
  if (label) label->text = text;
}

const char* OnOff(bool on) {
  return on ? "On" : "Off";
}

}  // namespace

int GameSettings::Volume(const char* key) {
  return std::clamp(Preferences::GetInt(key, UIHandler::kDefaultVolume), 0, 100);
}

int GameSettings::UiScalePercent() {
  // Clamped on reading too, so an out-of-range stored scale does not reach the display options.
  return std::clamp(Preferences::GetInt(UI_SCALE, 100), kMinUiScale, kMaxUiScale);
}

void GameSettings::Awake() {
  platform::DisplayOptions& options = platform::DisplayOptions::Current();
  options.fullscreen = Flag(FULLSCREEN, false);
  options.qualityMarks = Flag(QUALITY_MARKS, false);
  options.hoverTooltips = Flag(HOVER_TOOLTIPS, true);
  options.uiScale = static_cast<float>(UiScalePercent()) / 100;
}

void GameSettings::ChangeMusicVolume(int steps) {
  ChangeVolume(UIHandler::BGM_VOLUME, steps);
  Refresh();
}

void GameSettings::ChangeEffectsVolume(int steps) {
  ChangeVolume(UIHandler::SFX_VOLUME, steps);
  Refresh();
}

void GameSettings::ChangeUiScale(int steps) {
  // From 100, two steps down store 90 and set the live scale to 0.9.
  const int percent = std::clamp(UiScalePercent() + steps * kUiScaleStep, kMinUiScale, kMaxUiScale);
  Preferences::SetInt(UI_SCALE, percent);
  platform::DisplayOptions::Current().uiScale = static_cast<float>(percent) / 100;
  Refresh();
}

void GameSettings::ToggleFullscreen() {
  Toggle(&platform::DisplayOptions::fullscreen, FULLSCREEN);
}

void GameSettings::ToggleQualityMarks() {
  Toggle(&platform::DisplayOptions::qualityMarks, QUALITY_MARKS);
}

void GameSettings::ToggleHoverTooltips() {
  Toggle(&platform::DisplayOptions::hoverTooltips, HOVER_TOOLTIPS);
}

// The member pointer lets the three switches share one path. It flips the live value, not the
// stored one, so Awake must have loaded the options first; otherwise the stored choice would be
// overwritten from an unrelated state.
void GameSettings::Toggle(bool platform::DisplayOptions::*option, const char* key) {
  platform::DisplayOptions& options = platform::DisplayOptions::Current();
  options.*option = !(options.*option);
  SetFlag(key, options.*option);
  Refresh();
}

void GameSettings::Refresh() {
  const platform::DisplayOptions& options = platform::DisplayOptions::Current();
  Show(musicVolumeText, std::to_string(Volume(UIHandler::BGM_VOLUME)) + " %");
  Show(effectsVolumeText, std::to_string(Volume(UIHandler::SFX_VOLUME)) + " %");
  Show(fullscreenText, OnOff(options.fullscreen));
  Show(qualityMarksText, OnOff(options.qualityMarks));
  Show(hoverTooltipsText, OnOff(options.hoverTooltips));
  Show(uiScaleText, std::to_string(UiScalePercent()) + " %");
}

}  // namespace ui
