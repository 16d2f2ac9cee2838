#pragma once

#include <string>

#include "platform/component.h"
#include "platform/display_options.h"
#include "platform/handle.h"
#include "platform/widgets/label.h"

namespace ui {

// The settings window's model: music and effect volumes, fullscreen, quality letters and
// item tooltips on hover, kept in the preference store and applied at once. The volumes
// are read by the audio players themselves; the rest goes to the display options.
class GameSettings : public platform::Component {
 public:
  static constexpr const char* FULLSCREEN = "FULLSCREEN";
  static constexpr const char* QUALITY_MARKS = "QUALITY_MARKS";
  static constexpr const char* HOVER_TOOLTIPS = "HOVER_TOOLTIPS";
  static constexpr int kVolumeStep = 10;

  // The values as shown: "80 %", "On", "Off".
  platform::Handle<platform::Label> musicVolumeText;
  platform::Handle<platform::Label> effectsVolumeText;
  platform::Handle<platform::Label> fullscreenText;
  platform::Handle<platform::Label> qualityMarksText;
  platform::Handle<platform::Label> hoverTooltipsText;

  // Reads the store and applies it.
  void Awake() override;
  void Start() override { Refresh(); }

  // By steps of kVolumeStep, kept within 0 … 100.
  void ChangeMusicVolume(int steps);
  void ChangeEffectsVolume(int steps);
  void ToggleFullscreen();
  void ToggleQualityMarks();
  void ToggleHoverTooltips();

  static int Volume(const char* key);

 private:
  void Toggle(bool platform::DisplayOptions::*option, const char* key);
  void Refresh();
};

}  // namespace ui
