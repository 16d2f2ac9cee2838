#pragma once

#include "platform/scene.h"

namespace content {

// Makes each window, dialog and menu of the game scene a group the interface scale
// enlarges or shrinks as a whole (platform::ScaleGroup). The bag and the equipment open
// side by side, so they scale as one. The HUD's parts are groups of their own
// (BuildHudScaleGroups).
void BuildUiScaleGroups(platform::Scene& scene);

}  // namespace content
