#pragma once

namespace platform {

// The reference canvas the widgets and the camera's screen mapping are laid out on, in
// pixels, y growing downwards. The frontend scales it to the window.
inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

}  // namespace platform
