#pragma once

#include <string>

#include "content/fight_ui.h"
#include "platform/scene.h"

namespace content {

// The game's identifier at the rewarded-ad service, set by the program before the game
// scene is built; ads are off while it is empty.
void SetAdGameId(std::string gameId);

// The lives pool and the rewarded ads of the fight scene: LifeLogic and AdLogic on the
// GameLogic object, the retry dialog kept by RetryDialogLogic (with an ad button for a
// hero who fell on the last life), the no-lives dialog that a refused continue opens,
// and the full-screen overlay of the test ads.
void BuildLivesUi(platform::Scene& scene, const FightUi& ui);

}  // namespace content
