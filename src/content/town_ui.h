#pragma once

#include "platform/scene.h"

namespace content {

// The town's elder beside the hero in the menu view, who greets a first-time player
// with a short conversation on how the game is played.
void BuildTownUi(platform::Scene& scene);

// The developer aids: the item listing toggled by F3, and pictures of the screen on P.
void BuildDeveloperUi(platform::Scene& scene);

}  // namespace content
