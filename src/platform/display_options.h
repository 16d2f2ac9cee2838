#pragma once

namespace platform {

// How the player wants the game shown, set by the game's settings and read by the
// frontend every frame (and by the widgets that show quality or hover tooltips).
struct DisplayOptions {
  bool fullscreen = false;
  // Each item quality also marked by its letter, not by colour alone.
  bool qualityMarks = false;
  // Item slots show their tooltip, compared with what is worn, under the pointer.
  bool hoverTooltips = true;
  // The size of windows, menus and dialogs, 0.75 … 1.5 of their laid-out size (UiScaling).
  float uiScale = 1;

  // The options of the process; tests reset them with Current() = {}.
  static DisplayOptions& Current();
};

}  // namespace platform
