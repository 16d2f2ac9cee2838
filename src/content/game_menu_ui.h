#pragma once

#include "platform/scene.h"

namespace content {

// The in-game menu: the HUD's menu button and the window with Resume, Settings, the
// music and sound toggles, Back to menu and Quit; Escape closes the top window or opens the menu;
// the character button's highlight for an item left waiting in the bag.
void BuildGameMenuUi(platform::Scene& scene);

}  // namespace content
