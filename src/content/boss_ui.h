#pragma once

#include "platform/scene.h"

namespace content {

// The HUD's jump button, at the lower right: shown by a fire-floor boss (UIHandler's
// SetUpBossUI), hidden again by the next regular wave. A press makes the hero jump
// through the fight's fire-floor spawner, or directly once that boss is gone.
void BuildBossUi(platform::Scene& scene);

}  // namespace content
