#pragma once

#include "platform/scene.h"

namespace content {

// The top of the road the fighters stand on, on the canvas: the HUD's bottom row keeps
// below it at every interface scale.
inline constexpr float kRoadTop = 590;
// Over the fighters' heads: messages over the playfield keep above it.
inline constexpr float kFightersTop = 440;

// Makes the parts of the HUD groups the interface scale enlarges or shrinks, each held to
// its corner or edge of the canvas within a room of its own, so that at every scale the
// HUD stays on the canvas and no part runs into another: the hit points, experience,
// level and buffs at the top left; the wave at the top middle; the Menu and bag buttons
// at the top right with the money under them; the boss's bar under the wave, and the
// messages under the top row, moved down as far as it has grown; the action bar with the Spells and
// jump buttons on the road under the fighters, the cast bar over it. Every part steps back while a
// window covers it.
void BuildHudScaleGroups(platform::Scene& scene);

}  // namespace content
