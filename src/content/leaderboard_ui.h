#pragma once

#include "content/fight_ui.h"
#include "platform/scene.h"

namespace content {

// The leaderboard of the fight scene: the "Highscores" object with the upload queue,
// the web client and the display (handed to Game as its highscore object), and the
// top-ten panel of the start menu that the display writes into.
void BuildLeaderboardUi(platform::Scene& scene, const FightUi& ui);

}  // namespace content
