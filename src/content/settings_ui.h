#pragma once

#include "platform/scene.h"
#include "platform/widgets/window.h"

namespace content {

// The settings window, opened from the game menu and drawn over it: volumes,
// fullscreen, quality letters, item tooltips on hover, the interface size, and the keys of
// the actions.
platform::Window& BuildSettingsWindow(platform::Scene& scene, platform::GameObject& logic);

}  // namespace content
