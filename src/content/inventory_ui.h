#pragma once

#include "platform/scene.h"

namespace content {

// The items part of the fight scene: the bag window with 24 slots and its money
// display, the equipment window (opened together with the bag by the HUD's character
// button), the item window with Equip, Sell and Close, the sell confirmation box, a
// second money display on the HUD, the tutorial of the first looted spell, the
// Inventory and TooltipManager components on the object tagged "GameLogic", and the
// sprite rig on the hero. Closing the last window that loot opened resumes the game.
void BuildInventoryUi(platform::Scene& scene);

}  // namespace content
