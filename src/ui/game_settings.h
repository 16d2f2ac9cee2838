#pragma once

#include <string>

#include "platform/component.h"
#include "platform/display_options.h"
#include "platform/handle.h"
#include "platform/widgets/label.h"

namespace ui {

// The settings window's model: music and effect volumes, fullscreen, quality letters,
// item tooltips on hover and the interface scale, kept in the preference store and applied at once.
// The volumes are read by the audio players themselves; the rest goes to the display options.
class GameSettings : public platform::Component {
 public:
  static constexpr const char* FULLSCREEN = "FULLSCREEN";
  static constexpr const char* QUALITY_MARKS = "QUALITY_MARKS";
  static constexpr const char* HOVER_TOOLTIPS = "HOVER_TOOLTIPS";
  // The interface scale in percent.
  static constexpr const char* UI_SCALE = "UI_SCALE";
  static constexpr int kVolumeStep = 10;
  static constexpr int kMinUiScale = 75;
  static constexpr int kMaxUiScale = 150;
  static constexpr int kUiScaleStep = 5;

  // The values as shown: "80 %", "On", "Off".
  platform::Handle<platform::Label> musicVolumeText;
  platform::Handle<platform::Label> effectsVolumeText;
  platform::Handle<platform::Label> fullscreenText;
  platform::Handle<platform::Label> qualityMarksText;
  platform::Handle<platform::Label> hoverTooltipsText;
  platform::Handle<platform::Label> uiScaleText;

  // Reads the store and applies it.
  void Awake() override;
  void Start() override { Refresh(); }

  // By steps of kVolumeStep, kept within 0 … 100.
  void ChangeMusicVolume(int steps);
  void ChangeEffectsVolume(int steps);
  // By steps of kUiScaleStep percent, kept within kMinUiScale … kMaxUiScale.
  void ChangeUiScale(int steps);
  void ToggleFullscreen();
  void ToggleQualityMarks();
  void ToggleHoverTooltips();

  static int Volume(const char* key);
  static int UiScalePercent();

 private:
  void Toggle(bool platform::DisplayOptions::*option, const char* key);
  void Refresh();
};

}  // namespace ui
