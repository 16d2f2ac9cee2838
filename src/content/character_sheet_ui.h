#pragma once

#include "platform/scene.h"
#include "platform/widgets/window.h"

namespace content {

// The character sheet: a panel of the hero's stats beside the bag, inside the character
// window so that it opens and closes with it, filled by a CharacterStatsUpdater.
void BuildCharacterSheet(platform::Scene& scene, platform::Window& characterWindow, int layer);

}  // namespace content
